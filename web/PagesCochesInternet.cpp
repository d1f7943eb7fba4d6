/*
 * Provides six option pages of the web publication: four made of check boxes, one that shows only
 * a message and one for a server's address and port. Each page is a form whose PanelPrincipal is
 * docked in the caller's panel by a TEcranAncre holder, and docking fills it from the options
 * tree. There is no validate button: a click, a choice or leaving a field writes to the tree at
 * once, in modification mode only. The check-box pages share TFicheInternetCoches, which reads and
 * writes the boxes and leaves hooks for what a page adds. All pages but the message one follow
 * later changes to the tree.
 */
#include "web/PagesCochesInternet.h"

#include <arpa/inet.h>

#include <QAbstractButton>
#include <algorithm>
#include <iterator>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/VclDialogue.h"
#include "foundation/ChaineRessource.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/PagesOptionsInternet.h"

namespace tvl {

// Each of these pointers is handed by address to one holder below.
TFicheInternetAbsencesEtRetards* FicheInternetAbsencesEtRetards = nullptr;
TFicheInternetCahierDeTextes* FicheInternetCahierDeTextes = nullptr;
TFicheInternetEmploiDuTemps* FicheInternetEmploiDuTemps = nullptr;
TFicheInternetRemplacements* FicheInternetRemplacements = nullptr;
TFicheInternetGadgets* FicheInternetGadgets = nullptr;
TFicheInternetTelechargerTavelinClient* FicheInternetTelechargerTavelinClient = nullptr;

namespace {

// Box i stands at 12 + i * 24 pixels from the top, so the third one, i = 2, is at 60.
constexpr int kGaucheCochesInternet = 16, kHautCochesInternet = 12, kPasCochesInternet = 24;
constexpr int kLargeurCochesInternet = 420, kHauteurCochesInternet = 20;
// Used twice: as the length limit of both entry fields and as the longest address
// AdresseServeurValide accepts.
constexpr size_t kLongueurAdresseServeurCochesInternet = 80;

// The notebook's sizes, by item of the list.
constexpr int32_t kTaillesDocumentCochesInternet[] = {1000, 5000, 10000};
// Goes by index with the sizes above: item 1 is 5000 and reads " 5 Mo". A size added to one list
// needs its label in the other, at the same place.
constexpr const char* kLibellesTaillesCochesInternet[] = {" 1 Mo", " 5 Mo", "10 Mo"};

// Asked again at each filling and each write, so a page left open does not act on an old answer.
bool ModeModificationCochesInternet() { return AdministrationEcrans.AccesModification(); }

// Strips spaces and tabs at both ends. The result is a view into the caller's text, which must
// live as long as the view is used.
std::string_view SansBlancsCochesInternet(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The test for empty is needed, because all_of answers true on an empty text.
bool ChiffresSeulsCochesInternet(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool AdresseIPCochesInternet(const std::string& s, int famille) {
    // Room for the longest form, the 16 bytes of IPv6; IPv4 fills 4. The bytes are dropped, only
    // the verdict of inet_pton counts.
    unsigned char octets[16];
    return inet_pton(famille, s.c_str(), octets) == 1;
}

// Labels of letters, digits and "-", parted by "."; a name whose last label is all digits would be
// read as an address, so it must be one.
bool NomHoteCochesInternet(std::string_view s) {
    size_t debut = 0;
    std::string_view dernier;
    while (true) {
        // After the last "." find gives npos, which min brings back to the end of the text.
        // "serveur.local" is cut into "serveur" and "local"; "serveur." ends on an empty label and
        // is refused.
        const size_t fin = std::min(s.find('.', debut), s.size());
        const std::string_view etiquette = s.substr(debut, fin - debut);
        if (etiquette.empty() || etiquette.front() == '-' || etiquette.back() == '-') return false;
        // ASCII only, whatever the locale: a byte of an accented letter is no letter here
        for (char c : etiquette)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
        dernier = etiquette;
        if (fin == s.size()) break;
        debut = fin + 1;
    }
    // "1.2.3" has well-formed labels, but its last one is all digits, so it is refused as a name;
    // "serveur1" is accepted.
    return !ChiffresSeulsCochesInternet(dernier);
}

// The page of a kind while it lives, docked by its own base.
template <class Fiche>
TEcranAncre<Fiche> EcranPageCochesInternet(Fiche** publique) {
    TEcranAncre<Fiche> e(publique);
    // The form itself is not docked, only this panel, so every page class must have a
    // PanelPrincipal.
    e.Panneaux = {&Fiche::PanelPrincipal};
    return e;
}

// A check-box page: filled when docked, and again after any change to the tree, another
// station's included, so that it never shows a value the tree no longer holds.
template <class Fiche>
TEcranAncre<Fiche> EcranCasesCochesInternet(Fiche** publique) {
    auto e = EcranPageCochesInternet(publique);
    e.SurPoser = [](Fiche& f, QWidget*, int32_t) { f.Remplir(); };
    e.TablesSuivies = {".PSI"};
    e.SurActualiser = [](Fiche& f, int32_t) { f.Remplir(); };
    return e;
}

// These holders are set up during static initialisation, before any QApplication exists, so the
// code here stores addresses and hooks and touches no widget.
TEcranAncre<TFicheInternetAbsencesEtRetards> ecranAbsencesCochesInternet = EcranCasesCochesInternet(&FicheInternetAbsencesEtRetards);
TEcranAncre<TFicheInternetCahierDeTextes> ecranCahierCochesInternet = EcranCasesCochesInternet(&FicheInternetCahierDeTextes);
TEcranAncre<TFicheInternetEmploiDuTemps> ecranEmploiDuTempsCochesInternet = EcranCasesCochesInternet(&FicheInternetEmploiDuTemps);
TEcranAncre<TFicheInternetRemplacements> ecranRemplacementsCochesInternet = EcranCasesCochesInternet(&FicheInternetRemplacements);
// Made by a lambda called on the spot, because this page needs its own docking hook: it has no
// value to fill and follows no table.
TEcranAncre<TFicheInternetGadgets> ecranGadgetsCochesInternet = [] {
    auto e = EcranPageCochesInternet(&FicheInternetGadgets);
    e.SurPoser = [](TFicheInternetGadgets& f, QWidget*, int32_t) {
        OngletCatalogue(35); // the node is looked up; the page shows only its message
        f.PanelPrincipal->SetEnabled(ModeModificationCochesInternet());
    };
    return e;
}();
// Docked like the check-box pages, but refreshed by Actualiser instead of Remplir, since a
// complete refill would wipe out what the user is typing.
TEcranAncre<TFicheInternetTelechargerTavelinClient> ecranTelechargerCochesInternet = [] {
    auto e = EcranPageCochesInternet(&FicheInternetTelechargerTavelinClient);
    e.SurPoser = [](TFicheInternetTelechargerTavelinClient& f, QWidget*, int32_t) { f.Remplir(); };
    // another station's values show in the fields the user has not changed
    e.TablesSuivies = {".PSI"};
    e.SurActualiser = [](TFicheInternetTelechargerTavelinClient& f, int32_t) { f.Actualiser(); };
    // what was typed is kept even when the field was never left
    e.SurRetirer = [](TFicheInternetTelechargerTavelinClient& f) { f.EditAdresseIPExit(); };
    return e;
}();

TVyxPanel* PanelPrincipalCochesInternet(vcl::TForm* f) {
    // The form gets its size first, then the panel fills it by its alClient alignment.
    f->SetBounds(0, 0, 460, 200);
    return PanneauPlat(f, "PanelPrincipal", vcl::TAlign::alClient);
}

} // namespace

// ---------------------------------------------------------------- the check-box pages

TFicheInternetCoches::TFicheInternetCoches(const char* nom, uint32_t onglet, const std::vector<CaseInternet>& cases)
    : vcl::TForm(nullptr), noeud_(OngletCatalogue(onglet)), cases_(cases) {
    // The boxes stay unfilled here. Remplir calls hooks that the derived pages override, and a
    // base constructor would not reach those versions. The node in noeud_ is looked up once, at
    // construction.
    setObjectName(nom);
    PanelPrincipal = PanelPrincipalCochesInternet(this);
    // The index serves as position in cases_, position in Cases and Tag of the box. CheckBoxClick
    // and the rules of each page depend on the three staying equal.
    for (size_t i = 0; i < cases_.size(); ++i) {
        vcl::TCheckBox* c = vcl::Child<vcl::TCheckBox>(PanelPrincipal, cases_[i].Nom)
                                .Bounds(kGaucheCochesInternet, kHautCochesInternet + int(i) * kPasCochesInternet,
                                        kLargeurCochesInternet, kHauteurCochesInternet)
                                .Caption(TraduireCle(cases_[i].Cle))
                                .Tag(intptr_t(i));
        // the user's clicks only: filling the boxes writes nothing
        QObject::connect(c, &QAbstractButton::clicked, this, [this, c] { CheckBoxClick(c); });
        Cases.push_back(c);
    }
}

// The order counts: the rules enable controls according to what is ticked, so they run once every
// box holds its stored value.
void TFicheInternetCoches::Remplir() {
    for (size_t i = 0; i < cases_.size(); ++i) Cases[i]->SetChecked(LireBooleenOption(noeud_, cases_[i].Option, cases_[i].Indice));
    RemplirAutres();
    AppliquerRegles();
    // Outside modification mode the whole panel is disabled, whatever the rules have enabled
    // inside it.
    PanelPrincipal->SetEnabled(ModeModificationCochesInternet());
}

// Qt has already toggled the box when this runs, so Checked() is the new value. A tag outside the
// list is ignored.
void TFicheInternetCoches::CheckBoxClick(vcl::TCheckBox* caseCliquee) {
    const intptr_t tag = caseCliquee->Tag;
    if (tag < 0 || size_t(tag) >= cases_.size()) return;
    if (!ModeModificationCochesInternet()) {
        // The click is undone by reading the stored value again, so the box never shows a state
        // that was not written.
        caseCliquee->SetChecked(LireBooleenOption(noeud_, cases_[size_t(tag)].Option, cases_[size_t(tag)].Indice));
        return;
    }
    // Must come before the write: a page may tick the box again here, and it is the corrected
    // state that is stored.
    AvantEcriture(caseCliquee);
    EcrireBooleenOption(caseCliquee->Checked(), noeud_, cases_[size_t(tag)].Option, cases_[size_t(tag)].Indice);
    AppliquerRegles();
}

// Each entry gives the box's name, its caption key, the option it edits and that option's index.
// Keep the order: AppliquerRegles picks the boxes by position.
TFicheInternetAbsencesEtRetards::TFicheInternetAbsencesEtRetards()
    : TFicheInternetCoches("FicheInternetAbsencesEtRetards", 19,
                           {{"CheckBoxPublierAbsences", "EcnInternetAbsencesEtRetardsPublierAbsences", "PublierAbsences", 0},
                            {"CheckBoxPublierRetards", "EcnInternetAbsencesEtRetardsPublierRetards", "PublierRetards", 0},
                            {"CheckBoxPublierRepasNonPris", "EcnInternetAbsencesEtRetardsPublierRepasNonPris", "PublierRepasNonPris", 0},
                            {"CheckBoxPublierExclusions", "EcnInternetAbsencesEtRetardsPublierExclusions", "PublierExclusions", 0},
                            {"CheckBoxPublierHeuresManquees", "EcnInternetAbsencesEtRetardsPublierHeuresManquees",
                             "PublierHeuresManquees", 0}}) {}

// Missed hours can be set only while absences are published. The box is disabled, not unticked, so
// its stored value is still there when absences are ticked again.
void TFicheInternetAbsencesEtRetards::AppliquerRegles() { Cases[4]->SetEnabled(Cases[0]->Checked()); }

TFicheInternetCahierDeTextes::TFicheInternetCahierDeTextes()
    : TFicheInternetCoches("FicheInternetCahierDeTextes", 17,
                           {{"CheckBoxPublierDocuments", "EcnInternetCahierDeTextesPublierDocuments", "PublierDocuments", 0},
                            {"CheckBoxPublierUrl", "EcnInternetCahierDeTextesPublierUrl", "PublierUrl", 0}}) {
    // Just below the two boxes: 12 + 2 * 24 + 4 = 64 pixels from the top.
    const int haut = kHautCochesInternet + 2 * kPasCochesInternet + 4;
    LabelTailleDocument = vcl::Child<vcl::TLabel>(PanelPrincipal, "LabelTailleDocument")
                              .Bounds(kGaucheCochesInternet + 18, haut + 3, 250, 16)
                              .Caption(TraduireCle("EcnInternetCahierDeTextesTailleDocument"));
    ComboBoxTailleDocument = vcl::Child<QComboBox>(PanelPrincipal, "ComboBoxTailleDocument").Bounds(kGaucheCochesInternet + 272, haut, 80, 22);
    for (const char* l : kLibellesTaillesCochesInternet) ComboBoxTailleDocument->addItem(QString::fromLatin1(l));
    // activated is sent only for a choice made by the user, so the setCurrentIndex in
    // RemplirAutres writes nothing.
    QObject::connect(ComboBoxTailleDocument, &QComboBox::activated, this, [this](int item) { ComboBoxTailleDocumentChange(item); });
}

// A stored size that is not in the list shows the first item without being changed: 2000 displays
// " 1 Mo" and stays 2000 until the user picks a size.
void TFicheInternetCahierDeTextes::RemplirAutres() {
    const int32_t taille = LireEntierOption(Noeud(), "TailleDocument", 0);
    int item = 0;
    for (int i = 0; i < int(std::size(kTaillesDocumentCochesInternet)); ++i)
        if (kTaillesDocumentCochesInternet[i] == taille) item = i;
    ComboBoxTailleDocument->setCurrentIndex(item);
}

void TFicheInternetCahierDeTextes::AppliquerRegles() {
    // The size matters only for published documents, so it follows box 0, both when the page is
    // filled and after each click.
    ComboBoxTailleDocument->setEnabled(Cases[0]->Enabled() && Cases[0]->Checked());
}

void TFicheInternetCahierDeTextes::ComboBoxTailleDocumentChange(int item) {
    // Keeps the index inside the table of sizes before it is used below.
    if (item < 0 || item >= int(std::size(kTaillesDocumentCochesInternet))) return;
    if (!ModeModificationCochesInternet()) {
        // Puts the stored size back in the list in place of the refused choice.
        RemplirAutres();
        return;
    }
    EcrireEntierOption(kTaillesDocumentCochesInternet[item], Noeud(), "TailleDocument", 0);
}

// The option read and written is PublierCahierDeTextes. With one box and no rule or further
// control, the base class does all the work.
TFicheInternetEmploiDuTemps::TFicheInternetEmploiDuTemps()
    : TFicheInternetCoches("FicheInternetEmploiDuTemps", 16,
                           {{"CheckBoxPublierAbsencesProfesseurs", "EcnInternetEmploiDuTempsPublierCahierDeTextes",
                             "PublierCahierDeTextes", 0}}) {}

// Two options with two indexes each: 0 for the grid, 1 for the table. Boxes 0 and 2 choose the
// presentations, boxes 1 and 3 their detail, and the two methods below rely on these positions.
TFicheInternetRemplacements::TFicheInternetRemplacements()
    : TFicheInternetCoches("FicheInternetRemplacements", 18,
                           {{"CheckBoxPublierEnGrille", "EcnInternetRemplacementsPublierEnGrille", "PublierAffichage", 0},
                            {"CheckBoxEnGrilleAvecHeures", "EcnInternetRemplacementsEnGrilleHeures", "AfficherNonRemplace", 0},
                            {"CheckBoxPublierEnTableau", "EcnInternetRemplacementsPublierEnTableau", "PublierAffichage", 1},
                            {"CheckBoxEnTableauAvecHeures", "EcnInternetRemplacementsenTableauHeures", "AfficherNonRemplace", 1}}) {}

void TFicheInternetRemplacements::AvantEcriture(vcl::TCheckBox* caseCliquee) {
    // one presentation stays published
    const bool presentation = caseCliquee == Cases[0] || caseCliquee == Cases[2];
    // With only the grid ticked, unticking it would leave neither, so the clicked box is ticked
    // again and CheckBoxClick then stores true. With both ticked, either can be removed.
    if (presentation && !Cases[0]->Checked() && !Cases[2]->Checked()) caseCliquee->SetChecked(true);
}

// Each detail box is open only while its own presentation is ticked; when it closes, its stored
// value is kept.
void TFicheInternetRemplacements::AppliquerRegles() {
    Cases[1]->SetEnabled(Cases[0]->Checked());
    Cases[3]->SetEnabled(Cases[2]->Checked());
}

// ---------------------------------------------------------------- gadgets and client download

TFicheInternetGadgets::TFicheInternetGadgets() : vcl::TForm(nullptr) {
    setObjectName("FicheInternetGadgets");
    PanelPrincipal = PanelPrincipalCochesInternet(this);
    LabelCompteGadget = vcl::Child<vcl::TLabel>(PanelPrincipal, "LabelCompteGadget")
                            .Bounds(kGaucheCochesInternet, kHautCochesInternet, kLargeurCochesInternet, 60)
                            .With([](vcl::TLabel* l) { l->SetWordWrap(true); })
                            .Caption(TraduireCle("EcnPublicationInternetGadget_Message"));
}

// Goes down four levels of the tree, each step taken only if the one before was found, so a
// missing level gives 0. Callers look the node up at each use instead of keeping it.
uint32_t NoeudTelechargerTavelinClient() {
    const uint32_t espace = OptionsPublicationNoeud(0, "Espace", 1);
    const uint32_t barre = espace ? OptionsPublicationNoeud(espace, "Onglet", 0) : 0;
    const uint32_t options = barre ? OptionsPublicationNoeud(barre, "Onglet", 32) : 0;
    return options ? OptionsPublicationNoeud(options, "Onglet", 33) : 0;
}

// Accepts an IPv6 address, an IPv4 address or a host name, once the blanks around it are removed;
// the limit of 80 applies to what remains.
bool AdresseServeurValide(std::string_view adresse) {
    adresse = SansBlancsCochesInternet(adresse);
    if (adresse.empty() || adresse.size() > kLongueurAdresseServeurCochesInternet) return false;
    const std::string texte(adresse);
    // Neither a host name nor an IPv4 address contains ":", so its presence leaves only IPv6 to
    // try. "serveur:8080" is therefore refused: the port has its own field.
    if (texte.find(':') != std::string::npos) return AdresseIPCochesInternet(texte, AF_INET6);
    return AdresseIPCochesInternet(texte, AF_INET) || NomHoteCochesInternet(adresse);
}

bool PortTCPValide(std::string_view port) {
    port = SansBlancsCochesInternet(port);
    // Five digits at most, checked before stoi: 99999 fits in an int, while a longer run of digits
    // could make it throw. "70000" passes here and is refused by the range below.
    if (!ChiffresSeulsCochesInternet(port) || port.size() > 5) return false;
    const int valeur = std::stoi(std::string(port));
    return valeur >= 1 && valeur <= 65535;
}

TFicheInternetTelechargerTavelinClient::TFicheInternetTelechargerTavelinClient() : vcl::TForm(nullptr) {
    setObjectName("FicheInternetTelechargerTavelinClient");
    PanelPrincipal = PanelPrincipalCochesInternet(this);
    VyxPanelTitre = vcl::Child<TVyxPanel>(PanelPrincipal, "VyxPanelTitre")
                        .Bounds(kGaucheCochesInternet, kHautCochesInternet, 400, 22)
                        .Caption(TraduireCle("EcnInternetTelechargerTavelinClientCoordonneesServeur"));
    VyxPanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    VyxPanelTitre->Font().SetStyle(vcl::fsBold);
    // Makes one row, a caption and its field 204 pixels further right, and returns the field
    // through sortie. Both fields share one exit handler, which deals with the two together.
    const auto ligne = [this](const char* panneau, const char* cle, const char* edit, int haut, int largeur, vcl::TCustomEdit** sortie) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(PanelPrincipal, panneau).Bounds(kGaucheCochesInternet, haut, 200, 22).Caption(TraduireCle(cle));
        p->SetAlignment(vcl::TAlignment::taLeftJustify);
        p->SetBevelOuter(TBevelCut::bvNone);
        *sortie = vcl::Child<vcl::TCustomEdit>(PanelPrincipal, edit).Bounds(kGaucheCochesInternet + 204, haut, largeur, 22);
        (*sortie)->SetMaxLength(int(kLongueurAdresseServeurCochesInternet));
        (*sortie)->OnExit = [this](vcl::TObject*) { EditAdresseIPExit(); };
    };
    ligne("VyxPanelLabelAdresseIP", "EcnInternetTelechargerTavelinClientAdresseIPServeur", "EditAdresseIP", kHautCochesInternet + 32, 220,
          &EditAdresseIP);
    ligne("VyxPanellabelporttcp", "EcnInternetTelechargerTavelinClientPortTCP", "EditPortTCP", kHautCochesInternet + 60, 80, &EditPortTCP);
}

// AdresseAffichee and PortAffiche remember what was shown, which is how Actualiser and
// EditAdresseIPExit tell a field the user changed from one left alone. Without a node both fields
// are blank.
void TFicheInternetTelechargerTavelinClient::Remplir() {
    const uint32_t noeud = NoeudTelechargerTavelinClient();
    AdresseAffichee = noeud ? LireChaineOption(noeud, "AdresseServeur", 0) : std::string();
    PortAffiche = noeud ? LireChaineOption(noeud, "PortTCP", 0) : std::string();
    EditAdresseIP->SetText(AdresseAffichee);
    EditPortTCP->SetText(PortAffiche);
    // the outside server reads these values: they change only in modification mode, like the rest
    PanelPrincipal->SetEnabled(ModeModificationCochesInternet());
}

void TFicheInternetTelechargerTavelinClient::Actualiser() {
    const uint32_t noeud = NoeudTelechargerTavelinClient();
    const auto suivre = [noeud](vcl::TCustomEdit* edit, const char* option, std::string& affiche) {
        // Say "443" was shown and "8443" is now stored: a field still at "443" moves to "8443",
        // while one where "44" has been typed stays as it is.
        if (edit->Text() != affiche) return; // being typed: kept
        affiche = noeud ? LireChaineOption(noeud, option, 0) : std::string();
        edit->SetText(affiche);
    };
    suivre(EditAdresseIP, "AdresseServeur", AdresseAffichee);
    suivre(EditPortTCP, "PortTCP", PortAffiche);
}

// Runs when either field is left and when the page is taken out. Each field is handled on its own,
// so a refused port does not prevent a valid address from being stored.
void TFicheInternetTelechargerTavelinClient::EditAdresseIPExit() {
    if (!ModeModificationCochesInternet()) return;
    const uint32_t noeud = NoeudTelechargerTavelinClient();
    // Without the node there is nowhere to write, and what was typed stays on screen.
    if (!noeud) return;
    // Ties a field to its option, its validity test, its refusal message and the member holding
    // the value last shown, so that one loop serves both.
    struct Champ {
        vcl::TCustomEdit* Edit;
        const char* Option;
        bool (*Valide)(std::string_view);
        const char* Refus;
        std::string* Affiche;
    };
    const Champ champs[] = {
        {EditAdresseIP, "AdresseServeur", AdresseServeurValide, "EcnInternetTelechargerTavelinClientAdresseRefusee", &AdresseAffichee},
        {EditPortTCP, "PortTCP", PortTCPValide, "EcnInternetTelechargerTavelinClientPortRefuse", &PortAffiche},
    };
    std::string refus;
    for (const Champ& c : champs) {
        // Read again from the tree, so the comparison is with what is stored now and not with what
        // was stored when the page was filled.
        const std::string ancien = LireChaineOption(noeud, c.Option, 0);
        // Copied at once, because the trimmed view points into a temporary text that ends with
        // this statement.
        const std::string tape(SansBlancsCochesInternet(c.Edit->Text()));
        // a field the user left as it was shown writes nothing: another station's newer value stays
        if (tape == ancien || tape == SansBlancsCochesInternet(*c.Affiche)) {
            *c.Affiche = ancien;
            // Also removes stray blanks: " 443 " goes back to "443" without a write.
            if (c.Edit->Text() != ancien) c.Edit->SetText(ancien);
            continue;
        }
        // Neither test accepts an empty text, so clearing a filled field is a refusal and not a
        // way to erase the option.
        if (c.Valide(tape)) {
            EcrireChaineOption(tape, noeud, c.Option, 0);
            c.Edit->SetText(tape);
            *c.Affiche = tape;
        } else {
            // the field shows the stored value again before the message takes the focus
            c.Edit->SetText(ancien);
            *c.Affiche = ancien;
            if (!refus.empty()) refus += "\r\n";
            refus += FormaterChaine(TraduireCle(c.Refus), {tape});
        }
    }
    // One message for both fields, shown after the loop. Each field then holds its stored value,
    // so an exit set off by the message finds nothing more to write or refuse.
    if (!refus.empty()) AfficherMessage(true, refus, "", gmAlerte, mbOK);
}

// ---------------------------------------------------------------- show and release

void AfficherInternetAbsencesEtRetards(QWidget* panneau) { ecranAbsencesCochesInternet.Afficher(panneau); }
void LibererInternetAbsencesEtRetards() { ecranAbsencesCochesInternet.Retirer(); }
void AfficherInternetCahierDeTextes(QWidget* panneau) { ecranCahierCochesInternet.Afficher(panneau); }
void LibererInternetCahierDeTextes() { ecranCahierCochesInternet.Retirer(); }
void AfficherInternetRemplacements(QWidget* panneau) { ecranRemplacementsCochesInternet.Afficher(panneau); }
void LibererInternetRemplacements() { ecranRemplacementsCochesInternet.Retirer(); }
void AfficherInternetEmploiDuTemps(QWidget* panneau) { ecranEmploiDuTempsCochesInternet.Afficher(panneau); }
void LibererInternetEmploiDuTemps() { ecranEmploiDuTempsCochesInternet.Retirer(); }
void AfficherInternetGadgets(QWidget* panneau) { ecranGadgetsCochesInternet.Afficher(panneau); }
void LibererInternetGadgets() { ecranGadgetsCochesInternet.Retirer(); }
void AfficherInternetTelechargerTavelinClient(QWidget* panneau) { ecranTelechargerCochesInternet.Afficher(panneau); }
// The SurRetirer hook of this page stores what is still typed, so this call can write to the tree
// and can show a refusal message.
void LibererInternetTelechargerTavelinClient() { ecranTelechargerCochesInternet.Retirer(); }

// Called through the PagesCochesInternet row of the module table. A page added above needs its own
// line here.
void FinaliserPagesCochesInternet() {
    ecranAbsencesCochesInternet.Finaliser();
    ecranCahierCochesInternet.Finaliser();
    ecranRemplacementsCochesInternet.Finaliser();
    ecranEmploiDuTempsCochesInternet.Finaliser();
    ecranGadgetsCochesInternet.Finaliser();
    ecranTelechargerCochesInternet.Finaliser();
}

} // namespace tvl
