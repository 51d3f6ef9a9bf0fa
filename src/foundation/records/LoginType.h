/*
 * Gives three kinds of login fixed numbers; a value-initialised one is PRACTICE.
 */
#pragma once

enum class LoginType { PRACTICE = 0, GUEST = 1, FACEBOOK = 2 };
