#pragma once

// Registers the start-up and main screens ("Logo", "Login", "Main", "Credit", "Store", "Collection") and
// their templates.
void RegisterFrontendScenes();
