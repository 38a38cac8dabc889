#pragma once
// An image loads its picture when it is first shown, and a label reads its
// glyphs when it first lays out its text, so a panel that stays hidden until
// play is under way (a popup) would read and decode files in the middle of a
// frame of play. Asked for while the game loads, this puts the pictures of
// every image under root, hidden ones too, in the renderer's cache, and has
// every label there read its font's glyphs at the size it shows at; the first
// showing finds them ready.
namespace Engine {

class GameObject;

void PreloadGraphics(GameObject& root);
// Only the pictures: decoding them is the slow part of a panel's first showing.
void PreloadPictures(GameObject& root);

}  // namespace Engine
