#pragma once

// Opens the app's page in the handset's app store, where it has one.
void OpenStorePage();
