/*
 * Keeps linked controls in step with an action and stores the pictures that actions refer to by
 * index. A setter that really changes a value calls Change, which tells each registered client; a
 * TControlActionLink then copies the properties into its control. Links and actions point at each
 * other without owning, so whichever dies first must tell the other.
 */
#include "platform/vcl/ActnList.h"

#include <QPainter>
#include <algorithm>

namespace tvl::vcl {

int TCustomImageList::Add(const QImage& image) {
    QImage i(width_, height_, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it makes the padding around a smaller picture
    // transparent.
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.drawImage(0, 0, image);
    // Painting must end before the image is moved into the list.
    p.end();
    images_.push_back(std::move(i));
    return Count() - 1;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    if (index >= 0 && index < Count()) canvas.Draw(x, y, images_[static_cast<size_t>(index)]);
}

TAction::~TAction() {
    // A client may unregister while told.
    const std::vector<TActionClient*> clients = clients_;
    for (TActionClient* c : clients) c->ActionFreed(this);
}

void TAction::SetCaption(const std::string& v) {
    // An unchanged value notifies nobody, so a client that sets the same value again starts no
    // loop.
    if (v == caption_) return;
    caption_ = v;
    Change();
}

void TAction::SetHint(const std::string& v) {
    if (v == hint_) return;
    hint_ = v;
    Change();
}

void TAction::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Change();
}

void TAction::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Change();
}

void TAction::SetImageIndex(int v) {
    if (v == imageIndex_) return;
    imageIndex_ = v;
    Change();
}

const QImage* TAction::Picture() const {
    const TCustomImageList* l = ActionList ? ActionList->Images : nullptr;
    if (!l || imageIndex_ < 0 || imageIndex_ >= l->Count()) return nullptr;
    // Points into the list's vector, so a later Add may invalidate it.
    return &l->Image(imageIndex_);
}

bool TAction::Execute() {
    if (!enabled_ || !OnExecute) return false;
    OnExecute(this);
    return true;
}

void TAction::RegisterChanges(TActionClient* client) {
    if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void TAction::UnRegisterChanges(TActionClient* client) { std::erase(clients_, client); }

void TAction::Change() {
    // Works on a copy, as clients may register or unregister during the calls.
    const std::vector<TActionClient*> clients = clients_;
    for (TActionClient* c : clients) c->ActionChanged(this);
}

TControlActionLink::~TControlActionLink() {
    if (action_) action_->UnRegisterChanges(this);
}

void TControlActionLink::SetAction(TAction* action) {
    if (action == action_) return;
    if (action_) action_->UnRegisterChanges(this);
    action_ = action;
    // Unlinking leaves the control with the last values it received.
    if (!action_) return;
    action_->RegisterChanges(this);
    ActionChanged(action_);
}

// Overwrites whatever the control had set itself; the extra callback runs last and sees the copied
// properties.
void TControlActionLink::ActionChanged(TAction* action) {
    control_->SetCaption(action->Caption());
    control_->SetHint(action->Hint());
    control_->SetEnabled(action->Enabled());
    control_->SetVisible(action->Visible());
    if (changed_) changed_(action);
}

void TControlActionLink::ActionFreed(TAction* action) {
    // Without this the link's destructor would call into a destroyed action.
    if (action == action_) action_ = nullptr;
}

} // namespace tvl::vcl
