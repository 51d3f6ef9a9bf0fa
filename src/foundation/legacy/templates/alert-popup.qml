import ".."

AlertView {}
