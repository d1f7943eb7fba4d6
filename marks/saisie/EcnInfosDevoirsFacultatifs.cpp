// The help window of the test dialog, created anew each time.
#include "marks/saisie/EcnInfosDevoirsFacultatifs.h"

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

namespace {
// Builds a modal window of translated text lines and returns its modal result. The constructor
// creates three text panels whatever the mode, hides those the mode does not show, then places the
// close button's panel and sizes the window from the height of what stays visible. The two helpers
// at the top share an 18-pixel line pitch, so a panel's height follows from its number of keys: 7
// keys give 7 * 18 + 10 = 136.
TVyxPanel* FondEcnInfosDevoirsFacultatifs(QWidget* parent, const char* nom, int haut, int lignes) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBounds(0, haut, 420, lignes * 18 + 10);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}
// Stacks one label per key, the first at 5 and each next one 18 lower. premier only numbers the
// label names, so the three calls with 1, 8 and 15 yield Label1 to Label21 without duplicates.
void LignesEcnInfosDevoirsFacultatifs(TVyxPanel* p, const std::vector<std::string>& cles, int premier) {
    for (size_t i = 0; i < cles.size(); ++i) {
        auto* l = new TLabel(p);
        l->SetName("Label" + std::to_string(premier + int(i)));
        l->SetBounds(10, 5 + int(i) * 18, 400, 16);
        l->SetCaption(TraduireCle(cles[i]));
    }
}
} // namespace

TFicheInfosDevoirsFacultatifs::TFicheInfosDevoirsFacultatifs(int mode) {
    SetName("FicheInfosDevoirsFacultatifs");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    std::vector<std::string> bonus, note, moyenne;
    for (int i = 1; i <= 7; ++i) bonus.push_back("EcnInfosDevoirsFacultatifsCommentaire" + std::to_string(i));
    for (int i = 8; i <= 14; ++i) note.push_back("EcnInfosDevoirsFacultatifsCommentaire" + std::to_string(i));
    // The fourth key breaks the numbered series, but its label is still named Label18, from its
    // position.
    moyenne = {"EcnInfosDevoirsFacultatifsCommentaire15", "EcnInfosDevoirsFacultatifsCommentaire16",
               "EcnInfosDevoirsFacultatifsCommentaire17", "EcnInfosDevoirsFacultatifsExemple",
               "EcnInfosDevoirsFacultatifsCommentaire19", "EcnInfosDevoirsFacultatifsCommentaire20",
               "EcnInfosDevoirsFacultatifsCommentaire21"};
    PanelFondInfoBonus = FondEcnInfosDevoirsFacultatifs(this, "PanelFondInfoBonus", 0, int(bonus.size()));
    LignesEcnInfosDevoirsFacultatifs(PanelFondInfoBonus, bonus, 1);
    PanelFondInfoNote = FondEcnInfosDevoirsFacultatifs(this, "PanelFondInfoNote", PanelFondInfoBonus->Height(), int(note.size()));
    LignesEcnInfosDevoirsFacultatifs(PanelFondInfoNote, note, 8);
    // Starts at 0 like the bonus panel and would overlap it, so the mode branch below must hide
    // one side.
    PanelFondInfosMoyenne = FondEcnInfosDevoirsFacultatifs(this, "PanelFondInfosMoyenne", 0, int(moyenne.size()));
    LignesEcnInfosDevoirsFacultatifs(PanelFondInfosMoyenne, moyenne, 15);
    int hauteur = 0;
    if (mode == 0) {
        PanelFondInfosMoyenne->Hide();
        SetCaption(TraduireCle("EcnInfosDevoirsFacultatifsTitre"));
        hauteur = PanelFondInfoBonus->Height() + PanelFondInfoNote->Height();
    } else {
        PanelFondInfoBonus->Hide();
        PanelFondInfoNote->Hide();
        SetCaption(TraduireCle("EcnInfosDevoirsFacultatifsTitreMoyenne"));
        hauteur = PanelFondInfosMoyenne->Height();
    }
    PanelBoutonFermer = FondEcnInfosDevoirsFacultatifs(this, "PanelBoutonFermer", hauteur, 1);
    BtnFermer = vcl::Child<TButton>(PanelBoutonFermer, "BtnFermer").Bounds(170, 2, 80, 24).Caption(TraduireCle("TvlConstFermer"));
    QObject::connect(BtnFermer, &QPushButton::clicked, [this] { SetModalResult(mrOk); });
    // Mode 0 gives 272 + 28 + 25 = 325 in height, the other modes 136 + 28 + 25 = 189.
    SetBounds(0, 0, 420, hauteur + PanelBoutonFermer->Height() + 25);
}

// Blocks until the window closes; the form is local, so it and its child panels are destroyed on
// return.
int AfficherInfosDevoirsFacultatifs(int mode) {
    TFicheInfosDevoirsFacultatifs f(mode);
    return f.ShowModal();
}

} // namespace tvl
