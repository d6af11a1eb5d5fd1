#pragma once
// Creates the six windows of the program in the order of start-up, on an existing
// QApplication, and shows none of them. The decimal separator follows the user's regional
// settings from here on.
void createForms();

// Releases the windows created by createForms, once the event loop has ended.
void destroyForms();
