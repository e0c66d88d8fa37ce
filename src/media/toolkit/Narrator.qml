import QtQuick

// Reads voices one at a time through the movie's sound, for documents that
// narrate: say(voice, text) plays the voice (a path in Data, as lessons name
// them) and finished() comes when it has ended. A host without sound, or a
// voice that never reports its end, still moves on: after a reading time
// that follows the length of the text.
Item {
    id: narrator

    readonly property bool speaking: fallback.running
    readonly property bool hasSound: typeof movie.playSound === "function"

    signal finished

    function say(voice, text) {
        stop()
        const playing = hasSound && !!voice && movie.playSound(voice) !== false
        // A little over espeak-ng's pace where the voice plays, so that its
        // end arrives first; a reading pace where it does not.
        const characters = text ? text.length : 4
        fallback.interval = playing ? 1500 + characters * 450 : 800 + characters * 300
        fallback.restart()
    }

    function stop() {
        if (!fallback.running)
            return
        fallback.stop()
        if (hasSound && typeof movie.stopSound === "function")
            movie.stopSound()
    }

    // A short sound that is not narration (an effect, a praise), played
    // over nothing: it ends any reading.
    function play(sound) {
        stop()
        if (hasSound)
            movie.playSound(sound)
    }

    Timer {
        id: fallback
        onTriggered: narrator.finished()
    }

    Connections {
        target: movie
        ignoreUnknownSignals: true
        function onSoundEnded() {
            if (!fallback.running)
                return
            fallback.stop()
            narrator.finished()
        }
    }
}
