#pragma once
// An image loads its picture when it is first shown, so a panel that stays
// hidden until play is under way (a popup) would read and decode its files in
// the middle of a frame of play. Asked for while the game loads, this puts the
// pictures of every image under root, hidden ones too, in the renderer's
// cache, and the first showing finds them there.
namespace Engine {

class GameObject;

void PreloadImages(GameObject& root);

}  // namespace Engine
