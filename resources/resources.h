// The embedded background picture and icon (:/resources/background.bmp, :/resources/icon.ico).
#pragma once

namespace resources {

// Registers the embedded files; call once before the first use of a :/resources path.
void initialise();

} // namespace resources
