// The Manual's and the About box's pictures.
#pragma once

// Registers them: they live in this static library, which nothing else
// would pull them in from. Each window calls it before it loads its form.
void InitHelpResources();
