/*
 * Presents the default display options of services and sub-services in a modal form, with a
 * two-column list that previews them on three example subjects. The options live in one block of
 * bytes, ParamServiceParDefaut, loaded from the base header when the form is built and stored in
 * both places after a click. A click sets its own byte, lets its table entry adjust the dependent
 * ones, stores the block, then refreshes the boxes and row heights. Names, averages and row
 * heights are worked out separately from the same bytes, so a change to the line layout must be
 * made in all three.
 */
#include "marks/perso/EcnPersoService.h"

#include <QCheckBox>
#include <algorithm>
#include <string>

#include "basefile/EnteteBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

// The current form, or null. It stays set after the form closes, until the next opening replaces
// it or the destructor clears it.
TFichePersoService* FichePersoService = nullptr;

namespace {

// Both the drawing and the row heights count in units of this many pixels, so a text line lands
// where its row has reserved room.
constexpr int kHauteurTexte = 16;
constexpr int kHauteurTitreEcnPersoService = 32;

// The check boxes: name, panel (0 services without sub-service, 1 sub-services, 2 several
// teachers), top in the panel, caption key, and the changes each brings to the block.
struct CaseOptionService {
    const char* Nom;
    int Panneau;
    int Haut;
    const char* Cle;
    // Called after the option's own byte has been set, with the whole block, so it may overwrite
    // any byte. It works on a copy that CaseClick stores afterwards.
    void (*Compagnons)(uint8_t* p, bool coche);
};

// Shared by options 4, 5 and 6. Ticking one of them ends the single line of teachers (7); clearing
// one turns on the teacher under each sub-service (8).
void ResponsableCoche(uint8_t* p, bool coche) {
    if (coche)
        p[7] = 0;
    else
        p[8] = 1;
}

// The position in this table is also the byte's index in the block and the index in Cases. Moving
// an entry would make its box write another option's byte in the stored header.
constexpr CaseOptionService kCasesEcnPersoService[kNombreOptionsServices] = {
    {"CBAfficherSousServices", 1, 22, "EcnPersoBulletinAfficherSousServices",
     [](uint8_t* p, bool coche) {
         // Without sub-services their averages and appreciations have nothing to show, and the
         // subject average comes back so that the row still carries a figure.
         if (!coche) {
             p[1] = 0;
             p[2] = 1;
             p[3] = 0;
         }
     }},
    {"CBAfficherMoyennesSousServices", 1, 42, "EcnPersoBulletinAfficherMoyennesSousServices", [](uint8_t*, bool) {}},
    {"CBAfficherMoyenneMatiere", 1, 62, "EcnPersoBulletinAfficherMoyenneGenerale",
     [](uint8_t* p, bool coche) {
         // Counterpart of the rule on option 0: clearing the subject average brings the
         // sub-services back, so clicks cannot leave both bytes 0 and 2 at zero.
         if (!coche) p[0] = 1;
     }},
    {"CBSaisieAppreciation", 1, 82, "EcnPersoBulletinSaisieDesAppreciations", [](uint8_t*, bool) {}},
    {"CBAfficherEnseignantResponsable", 2, 22, "EcnPersoBulletinAfficherEnseignantResponsableDuService", ResponsableCoche},
    {"CBAfficherEnseignantResponsableServiceSansSousService", 0, 22, "EcnPersoBulletinAfficherEnseignantResponsableDuService",
     ResponsableCoche},
    {"CBAfficherEnseignantResponsableSousService", 1, 102, "EcnPersoBulletinAfficherEnseignantResponsableDuService",
     ResponsableCoche},
    {"CBAfficherEnseignantsSurMemeLigne", 2, 42, "EcnPersoBulletinAfficherEnseignantSurMemeLigne",
     [](uint8_t* p, bool coche) { p[4] = coche ? 0 : 1; }},
    {"CBAfficherEnseignantSousService", 2, 78, "EcnPersoBulletinAfficherEnseignantSousService",
     [](uint8_t* p, bool coche) {
         // Clearing the teacher forces the sub-subject name on, and option 9 does the reverse.
         // After a click on either, each sub-service thus keeps at least one line of text for its
         // average to stand beside.
         if (coche) {
             p[7] = 0;
         } else {
             p[9] = 1;
             p[10] = 0;
         }
     }},
    {"CBAfficherMatieresSousServices", 2, 98, "EcnPersoBulletinAfficherSousMatieres",
     [](uint8_t* p, bool coche) {
         if (!coche) {
             p[8] = 1;
             p[7] = 0;
             p[10] = 0;
         }
     }},
    {"CBAfficherMatiereSurMemeLigne", 2, 118, "EcnPersoBulletinAfficherSousMatiereEtEnseignant",
     [](uint8_t* p, bool coche) {
         // Teacher and sub-subject can share a line only if both are shown, so both are turned on,
         // and the single line of teachers gives way.
         if (coche) {
             p[8] = 1;
             p[9] = 1;
             p[7] = 0;
         }
     }},
};

// Gives the drawing functions the live block rather than a copy, so the next repaint shows the
// last stored options.
const uint8_t* P() { return ParamServiceParDefaut; }


vcl::TLabel* EtiquetteEcnPersoService(QWidget* parent, const char* nom, int l, int t, int w) {
    auto* e = new vcl::TLabel(parent);
    e->SetName(nom);
    e->SetBounds(l, t, w, 16);
    return e;
}

TVyxPanel* PanneauEcnPersoService(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->setObjectName(nom);
    return p;
}

void TexteEcnPersoService(vcl::TCanvas& c, const vcl::TRect& r, int ligne, const std::string& t, bool gras, int hauteur) {
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.Font.SetHeight(-hauteur);
    const vcl::TRect l{r.Left, r.Top + ligne * kHauteurTexte, r.Right, r.Top + (ligne + 1) * kHauteurTexte};
    DessinerTexteCellule(c, l, 2, 0, t, vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
}

// The example rows of the subjects column.
void DessinerMatieres(vcl::TCanvas& c, const vcl::TRect& r, int row) {
    // n is the next free text line. The branches must use as many lines as
    // LignesExemplePersoService counts for row 2, and DessinerMoyennes must advance in the same
    // way.
    const uint8_t* p = P();
    c.Brush.Color = vcl::clWhite;
    c.FillRect(r);
    c.TransparentText = true;
    c.Font.SetColor(vcl::clBlack);
    int n = 0;
    if (row == 1) {
        // The hexadecimal escape ends at the r, which is not a hexadecimal digit; a letter from a
        // to f in that place would be absorbed into it.
        TexteEcnPersoService(c, r, n++, "Mati\xE8re 1", true, 15);
        if (p[5] || p[7]) TexteEcnPersoService(c, r, n++, "Professeur 1", false, 12);
    } else if (row == 2) {
        TexteEcnPersoService(c, r, n++, "Mati\xE8re 2", true, 15);
        // With sub-services hidden (p[0] at 0) the teacher line is drawn whatever the other bytes
        // say, which matches the fixed two lines counted for that case.
        if (!p[0] || p[4] || p[7]) {
            // Only option 7 combined with sub-services puts both teachers side by side, each in
            // half the width; otherwise a single name takes the whole line.
            if (p[0] && p[7]) {
                const int milieu = (r.Left + r.Right) / 2;
                TexteEcnPersoService(c, vcl::TRect{r.Left, r.Top, milieu, r.Bottom}, n, "Professeur 1", false, 12);
                TexteEcnPersoService(c, vcl::TRect{milieu, r.Top, r.Right, r.Bottom}, n, "Professeur 2", false, 12);
            } else {
                TexteEcnPersoService(c, r, n, "Professeur 2", false, 12);
            }
            ++n;
        }
        if (p[0]) {
            const char* noms[2] = {"Ecrit", "Oral"};
            for (int i = 0; i < 2; ++i) {
                const std::string prof = "Professeur " + std::to_string(i + 1);
                // Byte 10 counts only together with byte 9. The combined line shows the teacher
                // even if byte 8 is 0, and the line count agrees: one line per sub-service.
                if (p[9] && p[10]) {
                    const int milieu = (r.Left + r.Right) / 2;
                    TexteEcnPersoService(c, vcl::TRect{r.Left, r.Top, milieu, r.Bottom}, n, prof, false, 12);
                    TexteEcnPersoService(c, vcl::TRect{milieu, r.Top, r.Right, r.Bottom}, n, noms[i], false, 12);
                    ++n;
                } else if (p[9]) {
                    TexteEcnPersoService(c, r, n++, noms[i], false, 12);
                    if (p[8]) TexteEcnPersoService(c, r, n++, prof, false, 12);
                } else if (p[8]) {
                    TexteEcnPersoService(c, r, n++, prof, false, 12);
                }
            }
        }
    } else if (row == 3) {
        TexteEcnPersoService(c, r, n++, "Mati\xE8re 3", true, 15);
        if (p[6] || p[7]) TexteEcnPersoService(c, r, n++, "Professeur 3", false, 12);
        if (p[0]) {
            TexteEcnPersoService(c, r, n++, "Ecrit", false, 12);
            TexteEcnPersoService(c, r, n++, "Oral", false, 12);
        }
    }
    c.TransparentText = false;
}

void CelluleMoyenne(vcl::TCanvas& c, const vcl::TRect& r, int ligne, bool gras, bool note, bool appreciation) {
    const vcl::TRect l{r.Left, r.Top + ligne * kHauteurTexte, r.Right, r.Top + (ligne + 1) * kHauteurTexte};
    vcl::TRect m = l;
    // The grade keeps the left two thirds and the appreciation takes the rest: a cell 50 pixels
    // wide splits into 33 and 17. Without an appreciation the grade is centred over the full
    // width.
    if (appreciation) m.Right = l.Left + (l.Right - l.Left) * 2 / 3;
    c.Font.SetColor(vcl::clBlue);
    if (note) {
        c.Font.SetStyle(gras ? vcl::fsBold : 0);
        c.Font.SetHeight(-15);
        DessinerTexteCellule(c, m, 2, 0, "10", vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
    }
    if (appreciation) {
        c.Font.SetStyle(0);
        c.Font.SetHeight(-12);
        c.Font.SetColor(vcl::clRed);
        DessinerTexteCellule(c, vcl::TRect{m.Right, l.Top, l.Right, l.Bottom}, 0, 0, "App",
                             vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
    }
}

// The example averages: yellow, blue.
void DessinerMoyennes(vcl::TCanvas& c, const vcl::TRect& r, int row) {
    const uint8_t* p = P();
    c.Brush.Color = vcl::clYellow;
    c.FillRect(r);
    c.TransparentText = true;
    int n = 0;
    if (p[2]) CelluleMoyenne(c, r, 0, true, true, false);
    ++n;
    // Repeats the tests by which DessinerMatieres draws a teacher line under the name: bytes 5, 4
    // and 6 for rows 1, 2 and 3, with byte 7 valid for all of them.
    const bool prof = row == 1 ? (p[5] || p[7]) : row == 2 ? (!p[0] || p[4] || p[7]) : (p[6] || p[7]);
    if (prof) ++n;
    if (row >= 2 && p[0]) {
        for (int i = 0; i < 2; ++i) {
            CelluleMoyenne(c, r, n++, false, p[1] != 0, p[3] != 0);
            if (row == 2 && p[8] && p[9] && !p[10]) ++n;
        }
    }
    c.TransparentText = false;
}

void DessinerTitreEcnPersoService(vcl::TCanvas& c, const vcl::TRect& r, const std::string& titre) {
    c.Brush.Color = vcl::clBtnFace;
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetHeight(-14);
    DessinerTexteCentreMultiligne(c, r, titre, true);
}

} // namespace

// Updates the working block and the header's copy together, so that the preview and the base
// agree.
void EcrireParamServiceParDefaut(const std::array<uint8_t, kNombreOptionsServices>& bloc) {
    // Inside a bracket: a shared base reads its header again when the bracket opens and writes it
    // when it closes, so the block written here is the one the other stations read. Refused in
    // consultation: the screen reads the block back as the base keeps it.
    ChangerHorsEnregistrements(0, [&bloc] {
        std::copy(bloc.begin(), bloc.end(), std::begin(ParamServiceParDefaut));
        std::copy(bloc.begin(), bloc.end(), Entete.AffichageServices.begin());
    });
}

// Counts the text lines of the three example rows. The bytes are used as numbers, so they must be
// exactly 0 or 1. Rows 1 and 3 always reserve a teacher line, even when none is drawn.
std::array<int, 3> LignesExemplePersoService(const uint8_t* p) {
    // With bytes 0, 4, 8, 9 and 10 set, this gives 1 + 1 + 2 * (2 - 1) = 4 lines. Without byte 10
    // each sub-service needs two lines, and the result is 6.
    const int deux = p[0] == 0 ? 2 : 1 + ((p[4] || p[7]) ? 1 : 0) + 2 * (p[8] + p[9] - ((p[8] && p[9] && p[10]) ? 1 : 0));
    return {2, deux, 2 + 2 * p[0]};
}

TFichePersoService::TFichePersoService(QWidget* owner) : vcl::TForm(owner) {
    SetName("FichePersoService");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    PanelPrincipal = PanneauEcnPersoService(this, "PanelPrincipal");
    PanelTitreParametre = PanneauEcnPersoService(PanelPrincipal, "PanelTitreParametre");
    LabelTitre1 = EtiquetteEcnPersoService(PanelTitreParametre, "LabelTitre1", 8, 6, 500);
    ListePersoService = vcl::Child<TVyxStringList>(PanelPrincipal, "ListePersoService");
    BtnFermer = vcl::Child<vcl::TButton>(PanelPrincipal, "BtnFermer").Caption("Fermer");
    PanelDroite = PanneauEcnPersoService(PanelPrincipal, "PanelDroite");
    VyxPanel1 = PanneauEcnPersoService(PanelDroite, "VyxPanel1");
    PanelParametreHaut = PanneauEcnPersoService(PanelDroite, "PanelParametreHaut");
    PanelParametreBas = PanneauEcnPersoService(PanelDroite, "PanelParametreBas");
    for (TVyxPanel* x : {VyxPanel1, PanelParametreHaut, PanelParametreBas}) {
        x->SetBevelInner(TBevelCut::bvLowered);
        x->SetBevelOuter(TBevelCut::bvRaised);
    }
    LabelAffichageServiceSansSousServices = EtiquetteEcnPersoService(VyxPanel1, "LabelAffichageServiceSansSousServices", 6, 4, 280);
    LabelAffichageSousServices = EtiquetteEcnPersoService(PanelParametreHaut, "LabelAffichageSousServices", 6, 4, 280);
    LabelSousServiceMultiEnseignant = EtiquetteEcnPersoService(PanelParametreBas, "LabelSousServiceMultiEnseignant", 6, 4, 280);
    LabellSuite1 = EtiquetteEcnPersoService(PanelParametreBas, "LabellSuite1", 26, 60, 260);
    LabelSuite2 = EtiquetteEcnPersoService(PanelParametreBas, "LabelSuite2", 26, 136, 260);
    TVyxPanel* panneaux[3] = {VyxPanel1, PanelParametreHaut, PanelParametreBas};
    for (int i = 0; i < kNombreOptionsServices; ++i) {
        auto* c = new vcl::TCheckBox(panneaux[kCasesEcnPersoService[i].Panneau]);
        c->SetName(kCasesEcnPersoService[i].Nom);
        c->SetBounds(8, kCasesEcnPersoService[i].Haut, 270, 18);
        Cases[static_cast<size_t>(i)] = c;
        // The index is captured by value, as each box must keep its own after the loop ends.
        QObject::connect(c, &QCheckBox::clicked, [this, i] { CaseClick(i); });
    }
    QObject::connect(BtnFermer, &QPushButton::clicked, [this] { SetModalResult(vcl::mrCancel); });
    OnShow = [this](vcl::TObject*) { FormShow(); };
    // Comes last because it sets captions, bounds and states on controls that must all exist by
    // then.
    FormCreate();
}

TFichePersoService::~TFichePersoService() {
    // The test keeps an older form's destruction from clearing the pointer to a newer one.
    if (FichePersoService == this) FichePersoService = nullptr;
}

// Loads the block before anything reads it, lays out the controls, then defines the list and its
// first heights.
void TFichePersoService::FormCreate() {
    Rafraichissement = false;
    // The block the base holds: the one its header was read with.
    std::copy(Entete.AffichageServices.begin(), Entete.AffichageServices.end(), std::begin(ParamServiceParDefaut));
    SetCaption(TraduireCle("EcnPersoServiceTitre"));
    SetBounds(0, 0, 550, 447);
    PanelPrincipal->SetBounds(0, 0, 550, 447);
    PanelTitreParametre->SetBounds(0, 0, 550, 28);
    LabelTitre1->SetCaption(TraduireCle("EcnPersoServiceLigneTitre"));
    ListePersoService->SetBounds(10, 40, 222, 260);
    BtnFermer->SetBounds(235, 410, 80, 26);
    PanelDroite->SetBounds(242, 34, 300, 370);
    VyxPanel1->SetBounds(0, 0, 300, 46);
    PanelParametreHaut->SetBounds(0, 50, 300, 126);
    PanelParametreBas->SetBounds(0, 180, 300, 158);
    LabelAffichageServiceSansSousServices->SetCaption(TraduireCle("EcnPersoServiceAffichageDesServicesSansSousService"));
    LabelAffichageSousServices->SetCaption(TraduireCle("EcnPersoServiceAffichageDesSousServices"));
    LabelSousServiceMultiEnseignant->SetCaption(TraduireCle("EcnPersoServiceSousServicesDePlusieursEnseignants"));
    LabellSuite1->SetCaption(TraduireCle("EcnPersoBulletinLabelSuite1"));
    LabelSuite2->SetCaption(TraduireCle("EcnPersoBulletinAfficherSurMemeLigne"));
    for (int i = 0; i < kNombreOptionsServices; ++i) Cases[static_cast<size_t>(i)]->SetCaption(TraduireCle(kCasesEcnPersoService[i].Cle));

    auto* l = ListePersoService;
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    // With no scroll bars, the rows have to fit in the list's 260 pixels. The tallest case is 32
    // for the titles plus 2, 6 and 4 lines of 16, which makes 224.
    l->SetScrollBars(TScrollStyle::ssNone);
    l->SupprimerColonnes();
    const std::string matieres = TraduireCle("EcnPersoServiceMatieres"), moy = TraduireCle("EcnPersoServiceMoy");
    // The title is captured by value because the list draws it long after this local string is
    // gone.
    l->AjouterColonne(
        "1", 165, [matieres](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) { DessinerTitreEcnPersoService(liste->Canvas(), r, matieres); },
        nullptr, [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) { DessinerMatieres(liste->Canvas(), r, row); },
        nullptr, matieres);
    l->AjouterColonne(
        "2", 50, [moy](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) { DessinerTitreEcnPersoService(liste->Canvas(), r, moy); },
        nullptr, [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) { DessinerMoyennes(liste->Canvas(), r, row); },
        nullptr, moy);
    // One title row and three examples; the drawing functions test for rows 1 to 3. The count is
    // set before CalculerHauteursLignes writes heights for those rows.
    l->SetRowCount(4);
    AfficherParametresServices();
    CalculerHauteursLignes();
}

void TFichePersoService::FormShow() {
    AfficherParametresServices();
    CalculerHauteursLignes();
}

void TFichePersoService::FormClose() { AppliquerParametresServicesParDefaut(); }

// Brings the boxes in line with the block, correcting it first if needed. Opening the form can
// therefore already store a block.
void TFichePersoService::AfficherParametresServices() {
    // While this is set CaseClick returns at once, so ticking boxes from code cannot be taken for
    // a user's choice.
    Rafraichissement = true;
    std::array<uint8_t, kNombreOptionsServices> p;
    std::copy(std::begin(ParamServiceParDefaut), std::end(ParamServiceParDefaut), p.begin());
    // The single line of teachers (7) implies sub-subject names on and no teacher repeated beneath
    // them. Ticking option 7 only changes byte 4 in its own table entry; this step completes the
    // rest. From 8, 9 and 10 all set, it leaves 9 alone.
    if (p[7] && (p[8] != 0 || p[10] != 0 || p[9] != 1)) {
        p[8] = 0;
        p[10] = 0;
        p[9] = 1;
        EcrireParamServiceParDefaut(p);
    }
    for (int i = 0; i < kNombreOptionsServices; ++i) Cases[static_cast<size_t>(i)]->SetChecked(p[size_t(i)] != 0);
    // These options mean nothing without sub-services. Option 2 stays available, since clearing it
    // is also a way to bring them back.
    Cases[1]->SetEnabled(p[0] != 0);
    Cases[3]->SetEnabled(p[0] != 0);
    PanelParametreBas->SetEnabled(p[0] != 0);
    Rafraichissement = false;
}

void TFichePersoService::CaseClick(int octet) {
    if (Rafraichissement) return;
    const bool coche = Cases[static_cast<size_t>(octet)]->Checked();
    std::array<uint8_t, kNombreOptionsServices> p;
    std::copy(std::begin(ParamServiceParDefaut), std::end(ParamServiceParDefaut), p.begin());
    // The box's own byte goes in first, then its companions, so that the dependent rules have the
    // last word. The whole block is stored in one write, and the display is refreshed from it.
    p[size_t(octet)] = coche ? 1 : 0;
    kCasesEcnPersoService[octet].Compagnons(p.data(), coche);
    EcrireParamServiceParDefaut(p);
    AfficherParametresServices();
    CalculerHauteursLignes();
    FichierBaseDonnees.MarquerBaseModifiee();
}

void TFichePersoService::CalculerHauteursLignes() {
    auto* l = ListePersoService;
    l->EcrireHauteurLigne(0, kHauteurTitreEcnPersoService);
    // Must be called again after each change to the block, since the number of lines depends on
    // it. With every sub-service option off, each example row is 2 * 16 = 32 pixels high.
    const std::array<int, 3> lignes = LignesExemplePersoService(ParamServiceParDefaut);
    for (int i = 0; i < 3; ++i) l->EcrireHauteurLigne(i + 1, lignes[static_cast<size_t>(i)] * kHauteurTexte);
    l->update();
}

void OuvrirParametresServicesParDefaut() {
    if (FichePersoService) {
        // The form left from the previous opening is deleted only if DesinscrireFicheOuverte
        // returns true; in both cases the pointer is cleared before a new form is built, which
        // reloads the header's options.
        if (DesinscrireFicheOuverte(FichePersoService)) delete FichePersoService;
        FichePersoService = nullptr;
    }
    auto* f = FichePersoService = new TFichePersoService;
    f->ShowModal();
    // By the button or the close box alike: there is no cancel.
    f->FormClose();
    // The closed form is not deleted here: it is registered with the address of its pointer, and
    // the next opening deals with it.
    InscrireFicheOuverte(f, &FichePersoService);
}

} // namespace tvl
