import QtQuick
import TeenPatti
import "../splash"

VersionLabel {}
