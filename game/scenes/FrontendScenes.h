#pragma once

// Registers the start-up and main screens ("Logo", "Login", "Main", "Credit"), their templates and their
// autoplay driver.
void RegisterFrontendScenes();
