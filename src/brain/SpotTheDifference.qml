import QtQuick
import Lumikid.Movie

// Spot the difference: two pictures side by side, five differences in the
// right one. A tap on a difference (in either picture) rings it in both and
// chimes; a tap beside one sends "btnwrong". When all five are found the
// stars fly and "btngood" asks the window for the next scene (frames 1, 3,
// 5, 7 and 9). After five scenes a trophy.
Scene {
    id: game
    theme: "meadow"
    sunX: 0.5
    sunY: 0.1
    clouds: 2

    // Each scene: its name, its sky and ground, the things both pictures
    // share ([emoji, x, y, size] in a 400 x 300 picture), and five
    // differences ([x, y, size, left, right]; "" where a thing is missing).
    readonly property var scenes: [
        { name: "花园", sky: "#bfe9ff", ground: "#8ce99a", horizon: 190,
          same: [["🌳", 30, 70, 110], ["🏠", 250, 90, 100], ["🌼", 170, 230, 42], ["🐝", 150, 120, 34], ["🌿", 350, 240, 40]],
          diffs: [[340, 20, 52, "☀️", "⛅"], [200, 40, 44, "🦋", ""], [70, 235, 48, "🌷", "🌹"],
                  [100, 30, 38, "", "🐦"], [58, 110, 30, "🍎", ""]] },
        { name: "海边", sky: "#a5d8ff", ground: "#ffe8a3", horizon: 150, sea: "#4dabf7",
          same: [["🌴", 300, 130, 110], ["⛱️", 40, 180, 70], ["🏰", 170, 220, 56]],
          diffs: [[80, 90, 54, "⛵", "🚤"], [230, 100, 50, "🐳", "🐬"], [300, 245, 42, "🦀", ""],
                  [110, 255, 36, "", "🐚"], [340, 25, 50, "☁️", ""]] },
        { name: "房间", sky: "#fff3bf", ground: "#e9c46a", horizon: 210,
          same: [["🛏️", 240, 150, 110], ["🪟", 60, 40, 80], ["🧸", 40, 200, 64]],
          diffs: [[170, 235, 44, "⚽", "🏀"], [330, 230, 44, "🐱", ""], [180, 50, 50, "🕰️", ""],
                  [290, 40, 48, "", "🖼️"], [120, 140, 44, "📚", "🎁"]] },
        { name: "夜空", sky: "#1d2b64", ground: "#2b8a3e", horizon: 220,
          same: [["🏠", 40, 160, 90], ["🌲", 300, 150, 90], ["⭐", 150, 40, 30]],
          diffs: [[320, 30, 56, "🌙", "🌕"], [200, 110, 48, "🦉", ""], [60, 60, 30, "", "⭐"],
                  [240, 30, 52, "🚀", "🛸"], [180, 240, 40, "🐈", "🐕"]] },
        { name: "农场", sky: "#d0ebff", ground: "#a9e34b", horizon: 160,
          same: [["🏡", 20, 60, 100], ["🐄", 200, 150, 86], ["🌳", 320, 70, 80]],
          diffs: [[130, 225, 48, "🐔", "🦆"], [300, 220, 56, "🐖", ""], [60, 240, 36, "", "🐣"],
                  [220, 60, 56, "🚜", "🚗"], [350, 250, 42, "🌽", ""]] }
    ]

    property int scene: 0
    property var found: [false, false, false, false, false]
    readonly property int foundCount: found.filter(f => f).length
    property int scenesDone: 0
    property bool finishing: false

    function showScene(index) {
        scene = index
        found = [false, false, false, false, false]
        finishing = false
    }

    function hit(d) {
        if (found[d] || finishing)
            return
        const f = found.slice()
        f[d] = true
        found = f
        movie.playSound("Data/Sound/bguse/ding.wav")
        if (foundCount === 5) {
            finishing = true
            praise.start("全找到啦！")
            next.restart()
        }
    }

    property double lastMiss: 0
    function miss() {
        // One encouragement at a time, not one for every tap.
        const now = Date.now()
        if (now - lastMiss > 1500) {
            lastMiss = now
            movie.command("btnwrong")
        }
    }

    // A scene found whole: the next one, or the trophy after the fifth.
    function finishScene() {
        next.stop()
        scenesDone += 1
        if (scenesDone % scenes.length === 0)
            celebration.show("五幅图都找完啦！")
        else
            movie.command("btngood")
    }

    Timer { id: next; interval: 1500; onTriggered: game.finishScene() }

    Frames {
        actions: ({
            1: function() { game.showScene(0) },
            3: function() { game.showScene(1) },
            5: function() { game.showScene(2) },
            7: function() { game.showScene(3) },
            9: function() { game.showScene(4) }
        })
    }

    Stage {
        HomeButton {}
        TitleBanner {
            x: 197; y: 8; width: 460; height: 70
            text: "找不同：" + game.scenes[game.scene].name
            emoji: "👀"
            color: "#fd7e14"
        }
        Counter {
            objectName: "found"
            x: 680; y: 30; width: 150; height: 50
            emoji: "⭕"
            label: "找到"
            value: game.foundCount + "/5"
            color: Theme.right
        }

        Repeater {
            model: 2
            Item {
                id: picture
                required property int index
                readonly property bool changed: index === 1
                readonly property var scenery: game.scenes[game.scene]
                objectName: changed ? "right" : "left"
                x: 17 + index * 420; y: 106; width: 400; height: 300
                clip: true

                Rectangle { anchors.fill: parent; color: picture.scenery.sky }
                Rectangle {
                    y: picture.scenery.horizon; width: parent.width; height: parent.height - y
                    color: picture.scenery.ground
                }
                Rectangle {
                    visible: picture.scenery.sea !== undefined
                    y: picture.scenery.horizon - 40; width: parent.width; height: 60
                    color: picture.scenery.sea || "transparent"
                }
                // Any tap on the picture that misses every difference.
                MouseArea {
                    anchors.fill: parent
                    onClicked: game.miss()
                }
                Repeater {
                    model: picture.scenery.same
                    Text {
                        required property var modelData
                        x: modelData[1]; y: modelData[2]
                        text: modelData[0]
                        font.family: Theme.emojiFont
                        font.pixelSize: modelData[3]
                    }
                }
                Repeater {
                    model: picture.scenery.diffs
                    Item {
                        id: spot
                        required property var modelData
                        required property int index
                        readonly property real size: modelData[2]
                        objectName: "diff" + index
                        x: modelData[0]; y: modelData[1]
                        width: size * 1.25; height: size * 1.25
                        Text {
                            anchors.centerIn: parent
                            text: spot.modelData[picture.changed ? 4 : 3]
                            font.family: Theme.emojiFont
                            font.pixelSize: spot.size
                        }
                        // Generous: a small finger may tap beside it.
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -spot.size * 0.25
                            onClicked: game.hit(spot.index)
                        }
                        Rectangle {
                            objectName: "ring"
                            visible: game.found[spot.index] === true
                            anchors.centerIn: parent
                            width: spot.size * 1.6; height: width; radius: width / 2
                            color: "transparent"
                            border.color: "#f03e3e"
                            border.width: 5
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: "white"
                    border.width: 6
                }
            }
        }

        Text {
            x: 17; y: 414; width: 820
            horizontalAlignment: Text.AlignHCenter
            text: "右边的图有五处不一样，点一点找出来！"
            color: Theme.ink
            style: Text.Outline
            styleColor: "white"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 28
        }

        StarBurst {
            id: praise
            originX: 427
            originY: 250
            reach: 240
        }

        Celebration {
            id: celebration
            onAgain: movie.command("btngood")
        }
    }
}
