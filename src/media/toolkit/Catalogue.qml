pragma Singleton
import QtQuick

// Reading a catalogue of Data from a movie: the attributes of each "list"
// element, as stored (decode base64 values yourself), in file order. A
// missing or broken file gives no items.
QtObject {
    function items(url) {
        const found = []
        if (url === "")
            return found
        const request = new XMLHttpRequest()
        request.open("GET", url.toString(), false)
        request.send()
        const root = request.status === 200 && request.responseXML ? request.responseXML.documentElement : null
        const nodes = root ? root.childNodes : []
        for (let i = 0; i < nodes.length; ++i) {
            if (nodes[i].nodeType !== 1 || nodes[i].nodeName !== "list")
                continue
            const item = {}
            for (let a = 0; a < nodes[i].attributes.length; ++a)
                item[nodes[i].attributes[a].name] = nodes[i].attributes[a].value
            found.push(item)
        }
        return found
    }

    // Whether a file is there, asked without a warning when it is not.
    function exists(url) {
        if (url === "")
            return false
        const request = new XMLHttpRequest()
        request.open("GET", url.toString(), false)
        request.send()
        return request.status === 200
    }

    // A copy of the list in a random order, each order as likely.
    function shuffled(list) {
        const copy = list.slice()
        for (let i = copy.length - 1; i > 0; --i) {
            const j = Math.floor(Math.random() * (i + 1))
            const t = copy[i]; copy[i] = copy[j]; copy[j] = t
        }
        return copy
    }
}
