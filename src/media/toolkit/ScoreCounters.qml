import QtQuick

// The answers of a practice as the host counts them: the variables
// txt_total, txt_right and txt_wrong in three counters side by side.
Row {
    spacing: 10
    Counter { objectName: "total"; width: 150; height: 48; emoji: "📝"; label: "题"; value: movie.vars.txt_total === undefined ? "0" : movie.vars.txt_total; color: "#4dabf7" }
    Counter { objectName: "right"; width: 150; height: 48; emoji: "⭐"; label: "对"; value: movie.vars.txt_right === undefined ? "0" : movie.vars.txt_right; color: Theme.right }
    Counter { objectName: "wrong"; width: 150; height: 48; emoji: "🤔"; label: "错"; value: movie.vars.txt_wrong === undefined ? "0" : movie.vars.txt_wrong; color: Theme.wrong }
}
