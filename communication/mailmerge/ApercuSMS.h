#pragma once
// The SMS about to go to a pupil's guardians, shown before it leaves and editable: at most 160
// characters, a line break counting as its two.
#include <QLabel>
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TVyxPanel;

constexpr int kLongueurMaxSMS = 160;
// The length a message has once sent: its 1252 characters, each line break as CR LF.
int LongueurSMS(const QString& texte);

// A memo that refuses what the user types or pastes past its limit; a text set by the program is
// kept whole.
class TMemoSMS : public vcl::TMemo {
public:
    // Tab moves to the next control, as in a dialog's memo, rather than typing a tab.
    explicit TMemoSMS(QWidget* parent = nullptr) : vcl::TMemo(parent) { setTabChangesFocus(true); }
    int Limite = kLongueurMaxSMS;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int Place() const;
};

class TFicheApercuSMS : public vcl::TForm {
public:
    TFicheApercuSMS();
    TVyxPanel* PanelApercuSMS;
    vcl::TLabel* LabelTitre;
    TMemoSMS* MemoMessage;
    vcl::TLabel* LabelCommentaire;
    vcl::TButton* BtnEnvoyerSMS;
    vcl::TButton* BtnAnnuler;

    void BtnEnvoyerSMSClick();
};

// Shows the SMS for the pupil (a record number), from the SMS template smsType (a record number, 0
// for none) merged for the pupil. True when the user sent it, texte then the memo's text (line breaks
// CR LF); otherwise false and texte empty.
bool ApercuSMS(uint32_t eleve, uint32_t smsType, std::string& texte);

} // namespace tvl
