import ".."

AlertView { isQuestion: true }
