import QtQuick

// Reads a lesson's cards aloud one after another, and says a card when it
// is tapped: read([{voice, text, item}]) starts the reading; tapped(item,
// voice, text) ends it and says that card. `speaking` is the card being
// said (null for none); each card's item may have sayIt(), its little
// motion while it is said. A step's item may be a function that finds it
// when its turn comes (a card a Repeater has not made yet).
Item {
    id: reader

    property var queue: []
    property Item speaking: null

    function read(steps) {
        queue = steps
        next()
    }

    function next() {
        if (queue.length === 0) {
            speaking = null
            return
        }
        const step = queue[0]
        queue = queue.slice(1)
        const item = typeof step.item === "function" ? step.item() : step.item
        say(item || null, step.voice, step.text || "")
    }

    function tapped(item, voice, text) {
        queue = []
        say(item, voice, text)
    }

    function say(item, voice, text) {
        speaking = item
        if (item && typeof item.sayIt === "function")
            item.sayIt()
        narrator.say(voice, text)
    }

    Narrator {
        id: narrator
        onFinished: reader.next()
    }
}
