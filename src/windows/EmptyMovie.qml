import QtQuick

// The empty movie: loaded into a movie control to stop and clear whatever
// it played.
Item {}
