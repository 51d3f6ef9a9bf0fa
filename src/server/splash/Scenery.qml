import QtQuick
import TeenPatti

// What lies behind the start screens.
Backdrop {}
