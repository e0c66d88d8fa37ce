import QtQuick
import Lumikid.Movie

// The hit effect: where a letter was caught, a pop and a ring of stars.
// It plays once each time the host plays it, then stops by itself, and
// leaves its area empty (see-through) in between.
Item {
    id: effect

    StarBurst {
        id: burst
        objectName: "burst"
        text: ""
        emoji: "💥"
        stars: 10
        // Near the top-left, where the caught letter was: the host puts the
        // effect at the letter's top-left corner.
        originX: effect.width * 0.33
        originY: effect.height * 0.36
        reach: Math.min(effect.width, effect.height) * 0.55
        duration: 700
        onDone: movie.stop()
    }

    Connections {
        target: movie
        function onPlayingChanged() {
            if (movie.playing)
                burst.start()
        }
    }
}
