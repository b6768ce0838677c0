#pragma once

// Registers the start-up and main screens ("Logo", "Login", "Main", "Credit") and their templates.
void RegisterFrontendScenes();
