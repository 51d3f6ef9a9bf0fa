#pragma once

// Honest players log in, each from an address of its own, while 64 other addresses flood the server with correct logins
// to their own accounts. Returns the 99th percentile of the honest logins, from request to answer, in milliseconds.
double MeasureLoginsUnderFlood();
