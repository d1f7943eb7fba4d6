#pragma once
// Actions and image lists: a command's caption, state, hint and picture kept in one place and
// copied into every control linked to it, which runs the action when clicked.
#include <QImage>
#include <QObject>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace tvl::vcl {

// Pictures of one size, found by index.
class TCustomImageList {
public:
    TCustomImageList(int width = 16, int height = 16) : width_(width), height_(height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    // The picture, cut or padded to the list's size; its index.
    int Add(const QImage& image);
    // Draws the picture of that index with its alpha; nothing for an index outside the list.
    void Draw(TCanvas& canvas, int x, int y, int index) const;
    const QImage& Image(int index) const { return images_.at(static_cast<size_t>(index)); }

private:
    int width_, height_;
    std::vector<QImage> images_;
};
using TImageList = TCustomImageList;

class TActionList {
public:
    TCustomImageList* Images = nullptr;  // not owned
};

class TAction;

// A control linked to an action: told when the action changes or goes.
class TActionClient {
public:
    virtual void ActionChanged(TAction* action) = 0;
    virtual void ActionFreed(TAction* action) = 0;

protected:
    ~TActionClient() = default;
};

class TAction : public QObject {
public:
    explicit TAction(TActionList* list = nullptr) : ActionList(list) {}
    ~TAction() override;
    TAction(const TAction&) = delete;
    TAction& operator=(const TAction&) = delete;

    TActionList* ActionList;  // not owned

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v);
    // The picture of ImageIndex in the list's images; nullptr when there is none.
    const QImage* Picture() const;

    TNotifyEvent OnExecute;
    // Runs OnExecute when enabled; true when it ran.
    bool Execute();

    void RegisterChanges(TActionClient* client);
    void UnRegisterChanges(TActionClient* client);

private:
    void Change();
    std::string caption_, hint_;
    bool enabled_ = true, visible_ = true;
    int imageIndex_ = -1;
    std::vector<TActionClient*> clients_;
};

// The link of a control to its action: the action's caption, state and hint go to the control at
// once and on every change; Execute runs the action for the control's click.
class TControlActionLink : public TActionClient {
public:
    // changed: what the control adds to the copy of the action's properties (none: nothing).
    explicit TControlActionLink(TControlState* control, std::function<void(TAction*)> changed = {})
        : control_(control), changed_(std::move(changed)) {}
    ~TControlActionLink();
    TControlActionLink(const TControlActionLink&) = delete;
    TControlActionLink& operator=(const TControlActionLink&) = delete;

    TAction* Action() const { return action_; }
    void SetAction(TAction* action);
    bool Execute() { return action_ && action_->Execute(); }

    void ActionChanged(TAction* action) override;
    void ActionFreed(TAction* action) override;

private:
    TControlState* control_;
    std::function<void(TAction*)> changed_;
    TAction* action_ = nullptr;
};

} // namespace tvl::vcl
