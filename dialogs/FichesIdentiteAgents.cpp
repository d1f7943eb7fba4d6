/*
 * Shows and edits the identity of the members chosen in the staff view or the inspectors view,
 * with one common base and two derived forms. Actualiser reads the selection, empties the fields,
 * refills them when exactly one member is selected, then sets what may be edited. A click on a
 * field reaches Saisir through the event filter; it reads the stored text, takes the entry, writes
 * it, refreshes and may queue the next field. The readers and writers work on the current record
 * of the shared agents table, so each path positions that table first and does so again after an
 * entry or a dialog. Chargement keeps the combo and check box handlers quiet while the code itself
 * fills the controls. The free functions at the end dock each form in a host panel and keep its
 * layout in step with that panel's size.
 */
#include "dialogs/FichesIdentiteAgents.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/ChoixFonctions.h"
#include "dialogs/Civilites.h"
#include "foundation/Codage.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/ListeAgents.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"

namespace tvl {

namespace {

// ComboBoxCiviliteChange turns a combo entry into a record through this index, so its order must
// be the one in which the combo was filled.
constexpr uint32_t kIndexLibelleFichesIdentiteAgents = 2;
// Walk order for the Fonctions table; it has to give the functions in the same order as the combo
// shows them.
constexpr uint32_t kIndexNomFonction = 2;


// Fetched anew at each call and possibly null: callers test it before they move in the table.
TTableStockage* TA() { return UniteAgents().Table(); }
std::string TexteFichesIdentiteAgents(const std::string& cle) { return TraduireCle(cle); }
QString Q_FichesIdentiteAgents(const std::string& t) { return win::ToQString(t); }

// Strips spaces at both ends and keeps the inner ones; tabs and other blanks are not touched. "
// Anne Marie " has its first letter at 2 and its last at 11, so 11 - 2 + 1 = 10 characters are
// kept. A text made of spaces alone gives an empty string, which Saisir uses to detect a blank
// name.
std::string RognerFichesIdentiteAgents(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}
// Removes the inner spaces too, unlike the trimming above: "01 02 03" becomes "010203".
std::string SansBlancsFichesIdentiteAgents(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// Without a main window layout the class is 9, which the tests on 3 or less below treat as a wide
// screen.
int ClasseLargeurFichesIdentiteAgents() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 9; }

// Un champ de la boîte d'identité : longueur de saisie, lecture et écriture du membre courant.
struct ChampAgent {
    // Passed to SaisirDansRectangle as the length for the entry.
    int Longueur;
    // Gives the text to edit. For the phones it is the plain reader, whereas RemplirChamps shows
    // them through a formatting routine.
    void (*Lire)(std::string&);
    // False means the write was refused; Saisir then beeps and shows the "already exists" message,
    // whichever field it was.
    bool (*Ecrire)(const std::string&);
    // Makes Saisir drop every space before the text is compared and written.
    bool Telephone;
};

} // namespace

// ---- La partie commune ---------------------------------------------------------------------------

TVyxPanel* TFicheIdentiteAgent::Champ(QWidget* parent, const char* nom, int x, int y, int w) {
    // The event filter installed at the end is what makes the panel editable by a click: a panel
    // built without it displays text but does not open an entry. The field also needs a row in the
    // table of Saisir, or a case in SaisirAcademie.
    auto* p = new TVyxPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(vcl::clWhite);
    p->SetAlignment(vcl::TAlignment::taLeftJustify);
    p->SetBounds(x, y, w, 21);
    p->installEventFilter(this);
    return p;
}

QLabel* TFicheIdentiteAgent::Libelle(QWidget* parent, const std::string& cle, int x, int y, int w) {
    auto* l = new QLabel(Q_FichesIdentiteAgents(TexteFichesIdentiteAgents(cle)), parent);
    l->setGeometry(x, y, w, 14);
    // Labels recorded here are enabled or greyed together by Actualiser, according to whether
    // anything is selected.
    Libelles.push_back(l);
    return l;
}

TFicheIdentiteAgent::TFicheIdentiteAgent(bool inspecteur, QWidget* owner) : vcl::TForm(owner), Inspecteur(inspecteur) {
    // Stays true until the derived constructor has finished, because the handlers use controls
    // that do not exist yet at this stage. Each derived constructor must set it back to false,
    // otherwise the combos and check boxes would ignore the user.
    Chargement = true;
    // Prefix of the translation keys, which differ between the two kinds of form; keys passed
    // without it are common to both.
    const std::string p = inspecteur ? "EcnAffInfosIPIdent" : "EcnAffInfosPersonnelIdent";
    PanelInfosIdent = new TVyxPanel(this);
    PanelInfosIdent->setObjectName(inspecteur ? "PanelInfosInspecteurIdent" : "PanelInfosPersonnelIdent");
    PanelInfosIdent->SetBevelOuter(TBevelCut::bvNone);
    PanelIdent = new TVyxPanel(PanelInfosIdent);
    PanelIdent->setObjectName(inspecteur ? "PanelIPRIdent" : "PanelPersonnelIdent");
    static_cast<TVyxPanel*>(PanelIdent)->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre = new TVyxPanel(PanelInfosIdent);
    PanelTitre->setObjectName(inspecteur ? "PanelTitreIPRIdent" : "PanelTitrePersonnelIdent");
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);

    LabelIdentite = Libelle(PanelIdent, p + "Identite", 5, 0, 300);
    VyxPanelIdentite = vcl::Child<TVyxPanel>(PanelIdent, "VyxPanelIdentite");
    QWidget* id = VyxPanelIdentite;
    Libelle(id, p + "Civilite", 8, 4, 90);
    ComboBoxCivilite = vcl::Child<QComboBox>(id, "ComboBoxCivilite").Bounds(8, 18, 90, 22);
    Libelle(id, "TvlConstNom", 104, 4, 150);
    VyxPanelNom = Champ(id, "VyxPanelNom", 104, 18, 190);
    Libelle(id, p + "Prenoms", 300, 4, 150);
    VyxPanelPrenoms = Champ(id, "VyxPanelPrenoms", 300, 18, 150);
    Libelle(id, "TvlConstAdresse", 8, 44, 150);
    VyxPanelAdresse1 = Champ(id, "VyxPanelAdresse1", 8, 58, 220);
    VyxPanelAdresse2 = Champ(id, "VyxPanelAdresse2", 230, 58, 220);
    VyxPanelAdresse3 = Champ(id, "VyxPanelAdresse3", 8, 81, 220);
    VyxPanelAdresse4 = Champ(id, "VyxPanelAdresse4", 230, 81, 220);
    Libelle(id, p + "CodePostal", 8, 106, 100);
    VyxPanelCodePostal = Champ(id, "VyxPanelCodePostal", 8, 120, 90);
    Libelle(id, p + "Ville", 104, 106, 150);
    VyxPanelVille = Champ(id, "VyxPanelVille", 104, 120, 346);
    Libelle(id, p + "TelFixe", 8, 146, 120);
    VyxPanelTelFixe = Champ(id, "VyxPanelTelFixe", 8, 160, 140);
    Libelle(id, p + "TelPortable", 154, 146, 120);
    VyxPanelTelPortable = Champ(id, "VyxPanelTelPortable", 154, 160, 140);
    Libelle(id, p + "Email", 8, 186, 120);
    VyxPanelEmail = Champ(id, "VyxPanelEmail", 8, 200, 330);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so refilling
    // the combo does not come back here.
    QObject::connect(ComboBoxCivilite, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboBoxCiviliteChange(); });
}

// Picks the entry of SelectionRessources this form follows; the count, the first member and the
// check box loops all go through it.
int TFicheIdentiteAgent::Vue() const { return Inspecteur ? kVueRessourceInspecteurs : kVueRessourcePersonnels; }
uint32_t TFicheIdentiteAgent::Nombre() const { return SelectionRessources[Vue()].Nombre(); }

// Moves the shared agents table to the first selected member and leaves it there, although the
// method is const. False covers an empty selection (number 0), a missing table and a record that
// can no longer be reached. A caller that must not disturb the position holds a TPositionSauvee
// around it, as both Actualiser methods do.
bool TFicheIdentiteAgent::AllerAuPremier() const {
    const uint32_t a = SelectionRessources[Vue()].Premier();
    return a && TA() && StockageAllerAuRecord(TA(), a);
}

void TFicheIdentiteAgent::ActualiserListe() {
    if (Inspecteur) ActualiserListeInspecteurs();
    else ActualiserListePersonnels();
}

// A single reachable member gives its name in black. Otherwise the title turns red: with n = 3 it
// is "3 " and the plural text, with n = 0 the text asking for a selection. That last text also
// serves when n is 1 but the record cannot be reached. The table may have moved on return.
void TFicheIdentiteAgent::TitreSelon(uint32_t n, const char* clePlusieurs, const char* cleAucun) {
    if (n == 1 && AllerAuPremier()) {
        std::string nom;
        FormaterNomAgentCourant(2, true, false, nom);
        PanelTitre->SetCaption(TexteFichesIdentiteAgents("EcnAffInfosProfesseurIdentIdentiteDe") + " " + nom);
        PanelTitre->Font().SetColor(vcl::clBlack);
        return;
    }
    PanelTitre->SetCaption(n > 1 ? std::to_string(n) + " " + TexteFichesIdentiteAgents(clePlusieurs) : TexteFichesIdentiteAgents(cleAucun));
    PanelTitre->Font().SetColor(vcl::clRed);
}

void TFicheIdentiteAgent::ViderChamps() {
    for (TVyxPanel* p : {VyxPanelNom, VyxPanelPrenoms, VyxPanelAdresse1, VyxPanelAdresse2, VyxPanelAdresse3, VyxPanelAdresse4,
                         VyxPanelCodePostal, VyxPanelVille, VyxPanelTelFixe, VyxPanelTelPortable, VyxPanelEmail})
        p->SetCaption("");
    // The list of civilities is rebuilt at every refresh, so one added or renamed elsewhere
    // appears; the index -1 then leaves nothing chosen until RemplirChamps selects the member's
    // own.
    RemplirComboCivilites(ComboBoxCivilite);
    ComboBoxCivilite->setCurrentIndex(-1);
}

// Reads the current record without checking it, so AllerAuPremier must have succeeded just before.
// Captions set here are read again later: Actualiser of the staff form looks at the email and
// mobile phone to decide on its check boxes.
void TFicheIdentiteAgent::RemplirChamps() {
    SelectionnerCiviliteDansCombo(AgentCourant().Civilite, ComboBoxCivilite);
    const std::pair<TVyxPanel*, void (*)(std::string&)> champs[] = {
        {VyxPanelNom, LireNomAgentCourant},           {VyxPanelPrenoms, LirePrenomsAgentCourant},
        {VyxPanelAdresse1, LireAdresse1AgentCourant}, {VyxPanelAdresse2, LireAdresse2AgentCourant},
        {VyxPanelAdresse3, LireAdresse3AgentCourant}, {VyxPanelAdresse4, LireAdresse4AgentCourant},
        {VyxPanelTelFixe, FormaterTelFixeAgentCourant}, {VyxPanelTelPortable, FormaterTelPortableAgentCourant},
        {VyxPanelVille, LireVilleAgentCourant},       {VyxPanelCodePostal, LireCodePostalAgentCourant},
        {VyxPanelEmail, LireEmailAgentCourant},
    };
    for (const auto& [panel, lire] : champs) {
        std::string t;
        lire(t);
        panel->SetCaption(t);
    }
}

// Applies one state to the common fields and to those the derived form passes in propres, so that
// no field stays editable while the others are locked.
void TFicheIdentiteAgent::ActiverChamps(bool actif, std::initializer_list<QWidget*> propres) {
    for (QWidget* w : {static_cast<QWidget*>(ComboBoxCivilite), static_cast<QWidget*>(VyxPanelNom),
                       static_cast<QWidget*>(VyxPanelPrenoms), static_cast<QWidget*>(VyxPanelAdresse1),
                       static_cast<QWidget*>(VyxPanelAdresse2), static_cast<QWidget*>(VyxPanelAdresse3),
                       static_cast<QWidget*>(VyxPanelAdresse4), static_cast<QWidget*>(VyxPanelTelFixe),
                       static_cast<QWidget*>(VyxPanelTelPortable), static_cast<QWidget*>(VyxPanelCodePostal),
                       static_cast<QWidget*>(VyxPanelVille), static_cast<QWidget*>(VyxPanelEmail)})
        w->setEnabled(actif);
    for (QWidget* w : propres) w->setEnabled(actif);
}

bool TFicheIdentiteAgent::eventFilter(QObject* o, QEvent* e) {
    auto* panel = dynamic_cast<TVyxPanel*>(o);
    if (!panel || (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseButtonPress))
        return vcl::TForm::eventFilter(o, e);
    auto* me = static_cast<QMouseEvent*>(e);
    // A disabled field must be tested here, since this state is what carries the editing rights:
    // Saisir does not check them again.
    if (me->button() != Qt::LeftButton || !panel->isEnabled()) return vcl::TForm::eventFilter(o, e);
    // l'appui ne fait que clore une saisie en cours ; le relâchement ouvre la saisie du champ
    if (e->type() == QEvent::MouseButtonPress) {
        // The press is consumed as well, so the entry that was open is finished and stored before
        // the release opens the next one.
        TerminerSaisieEnCoursPourClic();
        return true;
    }
    Saisir(panel);
    return true;
}

// Runs one entry from start to end: position, read, input, normalise, write, refresh, then move
// on. It acts on the first selected member; Actualiser enables the fields for a selection of
// exactly one.
void TFicheIdentiteAgent::Saisir(TVyxPanel* panel) {
    if (!AllerAuPremier()) return;
    // Kept because the table's current record is shared and may be elsewhere once the entry is
    // over; the write below must reach the member whose text was shown.
    const uint32_t agent = StockageNumeroRecordCourant(TA());
    // The derived form gets the field first, with the member already current. True means it dealt
    // with the field, even if the entry was cancelled, and nothing more is done here.
    if (SaisirAcademie(panel)) return;
    const std::pair<TVyxPanel*, ChampAgent> champs[] = {
        {VyxPanelNom, {30, LireNomAgentCourant, ModifierNomAgent, false}},
        {VyxPanelPrenoms, {16, LirePrenomsAgentCourant, ModifierPrenomsAgent, false}},
        {VyxPanelAdresse1, {32, LireAdresse1AgentCourant, ModifierAdresse1Agent, false}},
        {VyxPanelAdresse2, {32, LireAdresse2AgentCourant, ModifierAdresse2Agent, false}},
        {VyxPanelAdresse3, {32, LireAdresse3AgentCourant, ModifierAdresse3Agent, false}},
        {VyxPanelAdresse4, {32, LireAdresse4AgentCourant, ModifierAdresse4Agent, false}},
        {VyxPanelCodePostal, {10, LireCodePostalAgentCourant, ModifierCodePostalAgent, false}},
        {VyxPanelVille, {30, LireVilleAgentCourant, ModifierVilleAgent, false}},
        {VyxPanelTelFixe, {20, LireTelFixeAgentCourant, ModifierTelFixeAgent, true}},
        {VyxPanelTelPortable, {20, LireTelPortableAgentCourant, ModifierTelPortableAgent, true}},
        {VyxPanelEmail, {50, LireEmailAgentCourant, ModifierEmailAgent, false}},
    };
    const auto it = std::find_if(std::begin(champs), std::end(champs), [&](const auto& c) { return c.first == panel; });
    if (it == std::end(champs)) return;
    const ChampAgent& c = it->second;
    std::string stocke;
    c.Lire(stocke);
    // The stored text is kept aside so that an unchanged entry can be recognised after
    // normalising.
    std::string t = stocke;
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    // An entry that is given up leaves at once, with nothing written and no next field.
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, c.Longueur, true, false, false, TesterToucheNavigation, touche, t))
        return;
    if (!TA() || !StockageAllerAuRecord(TA(), agent)) return;
    // le personnel rogne le texte ; l'inspecteur le garde tel que tapé ; les téléphones perdent leurs blancs
    if (c.Telephone) t = SansBlancsFichesIdentiteAgents(t);
    else if (!Inspecteur) t = RognerFichesIdentiteAgents(t);
    // Return and forward Tab lead on to the next field; any other way of ending the entry stops
    // here.
    bool continuer = touche == tvRetour || touche == tvTabulationAvant;
    // A blank name is not written and ends the chain of fields; Actualiser below puts the stored
    // name back on the panel.
    if (panel == VyxPanelNom && RognerFichesIdentiteAgents(t).empty()) {
        // For the staff, a field other than the name is written when it has changed: with "Lyon"
        // stored, typing "Lyon " is trimmed back to "Lyon" and nothing is written. The name, and
        // every field of an inspector, go to the writer even when unchanged.
        continuer = false;
    } else if (Inspecteur || panel == VyxPanelNom || t != stocke) {
        if (c.Ecrire(t)) {
            ActualiserListe();
        } else {
            QApplication::beep();
            AfficherMessage(true,
                            TexteFichesIdentiteAgents(Inspecteur ? "EcnAffInfosInspecteurIdentInspecteurExisteDeja"
                                             : "EcnAffInfosProfesseurIdentPersonnelExisteDeja"),
                            "", 0, mbOK);
        }
    }
    // Done after a refusal too, so the panel shows what is stored and not what was typed. It also
    // sets the enabled states tested before the next entry opens.
    Actualiser();
    TVyxPanel* suivant = continuer ? Suivant(panel) : nullptr;
    if (!suivant) return;
    // The form may be destroyed before the queued call runs; the QPointer then reads null. The
    // panel needs no such guard, as Qt drops a queued call whose context object is gone.
    QPointer<TFicheIdentiteAgent> moi(this);
    // Queued rather than called directly: this entry unwinds first and the next starts from the
    // event loop. A direct call would nest one Saisir in another for each field passed with Tab.
    QMetaObject::invokeMethod(
        suivant,
        [moi, suivant] {
            if (moi && suivant->isEnabled()) moi->Saisir(suivant);
        },
        Qt::QueuedConnection);
}

void TFicheIdentiteAgent::ComboBoxCiviliteChange() {
    if (Chargement || !AllerAuPremier()) return;
    const int i = ComboBoxCivilite->currentIndex();
    // Entry 0, or no choice, stores 0, meaning no civility. Any other entry i is looked up at
    // position i + 1 of the index, so entry 3 reads position 4; the shift must follow the way the
    // combo is filled.
    const uint32_t civilite = i <= 0 || !UniteCivilites().Table()
                                  ? 0
                                  : StockageRecordALaPosition(UniteCivilites().Table(), uint32_t(i + 1), kIndexLibelleFichesIdentiteAgents);
    if (ModifierCiviliteAgent(civilite)) ActualiserListe();
    // Refreshes even after a refusal, which brings the combo back to the stored civility.
    Actualiser();
}

// ---- Le personnel --------------------------------------------------------------------------------

TFicheAffichageInfosPersonnelIdent::TFicheAffichageInfosPersonnelIdent(QWidget* owner) : TFicheIdentiteAgent(false, owner) {
    setObjectName("FicheAffichageInfosPersonnelIdent");
    QWidget* id = VyxPanelIdentite;
    CheckBoxSMS = vcl::Child<QCheckBox>(id, "CheckBoxSMS").Caption(TexteFichesIdentiteAgents("EcnAffInfosPersonnelIdentSMS"));
    CheckBoxSMS->setToolTip(QStringLiteral("Destinataire des SMS"));
    CheckBoxSMS->setGeometry(300, 160, 150, 21);
    CheckBoxEmail = vcl::Child<QCheckBox>(id, "CheckBoxEmail")
            .Caption(TexteFichesIdentiteAgents("EcnAffInfosPersonnelIdentDestEmail"))
            .Bounds(344, 200, 200, 21);
    LabelFonction = Libelle(id, "TvlConstFonction", 8, 226, 150);
    ComboBoxFonction = vcl::Child<QComboBox>(id, "ComboBoxFonction");
    BtnFonction = vcl::Child<QPushButton>(id, "BtnFonction").Text("...");
    CheckBoxAutorisationSanction = vcl::Child<QCheckBox>(id, "CheckBoxAutorisationSanction")
            .Caption(TexteFichesIdentiteAgents("EcnAffInfosPersonnelIdentAutorisationSanction"));
    // The check boxes below use clicked and not toggled: setChecked from Actualiser does not emit
    // clicked, so showing a state does not store it.
    QObject::connect(ComboBoxFonction, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboBoxFonctionChange(); });
    QObject::connect(BtnFonction, &QPushButton::clicked, this, [this] { BtnFonctionClick(); });
    QObject::connect(CheckBoxSMS, &QCheckBox::clicked, this, [this] { CheckBoxSMSClick(); });
    QObject::connect(CheckBoxEmail, &QCheckBox::clicked, this, [this] { CheckBoxEmailClick(); });
    QObject::connect(CheckBoxAutorisationSanction, &QCheckBox::clicked, this, [this] { CheckBoxAutorisationSanctionClick(); });
    Chargement = false;
    // The function combo, its button and the sanction box were created without bounds; this first
    // layout places them.
    Disposer();
}

void TFicheAffichageInfosPersonnelIdent::RemplirComboFonction(uint32_t fonction) {
    // le combo et la table de ses éléments sont remplis du même parcours
    RemplirComboFonctions(ComboBoxFonction);
    // Fonctions translates a combo index into a record number, with 0 at index 0 for "no
    // function". The inspectors' function is left out. If the walk gives 4, 7 and 9 and 7 is that
    // function, the table is {0, 4, 9} and index 2 means 9. RemplirComboFonctions must list the
    // same entries in the same order, or a choice would store another function.
    Fonctions.assign(1, 0);
    if (TTableStockage* t = UniteFonctions().Table()) {
        TPositionSauvee garde(t);
        const uint32_t ipr = RecupererFonctionIPR();
        UniteFonctions().Parcourir(kIndexNomFonction, [&] {
            if (StockageNumeroRecordCourant(t) != ipr) Fonctions.push_back(StockageNumeroRecordCourant(t));
            return false;
        });
    }
    const auto it = std::find(Fonctions.begin(), Fonctions.end(), fonction);
    // Zero is tested apart because the search would find it at index 0 and select that entry; here
    // a member without a function, or with one not in the list, leaves the combo with no choice.
    ComboBoxFonction->setCurrentIndex(fonction && it != Fonctions.end() ? int(it - Fonctions.begin()) : -1);
}

void TFicheAffichageInfosPersonnelIdent::Actualiser() {
    if (!TA()) return;
    // The refresh moves the agents table; the guard gives callers their current record back on
    // every exit.
    TPositionSauvee garde(TA());
    const uint32_t n = Nombre();
    const bool m = AdministrationEcrans.AutoriseModifListePersonnel();
    TitreSelon(n, "EcnAffInfosPersonnelIdentPersonnelsS\xE9lectionn\xE9s", "EcnAffInfosPersonnelIdentSelectionnezPersonnel");
    // Set after the title and held until all controls are filled, so no handler can write a
    // half-loaded state to a member.
    Chargement = true;
    ViderChamps();
    // Boxes are cleared first and filled for a single member. With several selected they stay
    // unchecked whatever each member holds, so a first click checks the option for all of them.
    for (QCheckBox* c : {CheckBoxSMS, CheckBoxEmail, CheckBoxAutorisationSanction}) c->setChecked(false);
    uint32_t fonction = 0;
    if (n == 1 && AllerAuPremier()) {
        RemplirChamps();
        fonction = AgentCourant().Fonction;
        CheckBoxSMS->setChecked(AutorisationSMSAgentCourant());
        CheckBoxEmail->setChecked(AutorisationEmailAgentCourant());
        CheckBoxAutorisationSanction->setChecked(AutorisationSanctionAgentCourant());
    }
    // Runs with 0 when there is no single member, which still rebuilds the list and leaves it
    // without a choice.
    RemplirComboFonction(fonction);
    VyxPanelIdentite->setEnabled(n >= 1);
    for (QLabel* l : Libelles) l->setEnabled(n >= 1);
    // Text fields and the function need exactly one member. The sanction box just below accepts
    // several, since its click is applied to the whole selection.
    const bool champs = m && n == 1;
    ActiverChamps(champs, {ComboBoxFonction, BtnFonction});
    CheckBoxAutorisationSanction->setEnabled(n >= 1 && m);
    const bool modification = AdministrationEcrans.AccesModification();
    // With several members and the right to change the list, the box is open without looking at an
    // address, because the field is blank then. In the other cases it needs an address on the
    // panel, so this must come after RemplirChamps. The SMS box follows the same rule with the
    // mobile phone.
    CheckBoxEmail->setEnabled(m && n > 1 ? true : !VyxPanelEmail->Caption().empty() && modification);
    CheckBoxSMS->setEnabled(m && n > 1 ? true : !VyxPanelTelPortable->Caption().empty() && modification);
    // décochée pour la montrer seulement : un rafraîchissement ne stocke rien
    if (!CheckBoxSMS->isEnabled() && VyxPanelTelPortable->Caption().empty()) CheckBoxSMS->setChecked(false);
    Chargement = false;
}

// Places everything from the width of PanelInfosIdent. A width of 500 gives 490 for PanelIdent and
// 475 for the identity frame; on a wide screen the frame is 280 high and its parent 300. It
// resizes the children and not PanelInfosIdent itself, so it can be called from that panel's
// resize event without calling itself again.
void TFicheAffichageInfosPersonnelIdent::Disposer() {
    const int w = PanelInfosIdent->width();
    const int wp = std::max(0, w - 10);
    PanelTitre->SetBounds(0, 1, w, 20);
    const bool etroit = ClasseLargeurFichesIdentiteAgents() <= 3;
    const int hb = etroit ? 300 : 280;
    PanelIdent->setGeometry(0, 25, wp, hb + 20);
    LabelIdentite->setGeometry(5, 0, 300, 14);
    VyxPanelIdentite->SetBounds(5, 16, std::max(0, wp - 15), hb);
    // sur un écran étroit, la fonction remonte à la ligne de la ville
    if (etroit) {
        VyxPanelVille->SetBounds(104, 120, 190, 21);
        LabelFonction->setGeometry(300, 106, 150, 14);
        ComboBoxFonction->setGeometry(300, 120, 120, 22);
        BtnFonction->setGeometry(424, 120, 25, 22);
    } else {
        VyxPanelVille->SetBounds(104, 120, 346, 21);
        LabelFonction->setGeometry(8, 226, 150, 14);
        ComboBoxFonction->setGeometry(8, 240, 200, 22);
        BtnFonction->setGeometry(212, 240, 25, 22);
    }
    CheckBoxAutorisationSanction->setGeometry(etroit ? 8 : 246, etroit ? 230 : 241, 300, 20);
}

// Order of the fields for Return and Tab. The loop stops one short of the end, so the email, which
// is last, has no successor and ends the chain, as does a panel that is not in the list.
TVyxPanel* TFicheAffichageInfosPersonnelIdent::Suivant(TVyxPanel* p) const {
    const TVyxPanel* ordre[] = {VyxPanelNom, VyxPanelPrenoms, VyxPanelAdresse1, VyxPanelAdresse2, VyxPanelAdresse3,
                                VyxPanelAdresse4, VyxPanelCodePostal, VyxPanelVille, VyxPanelTelFixe, VyxPanelTelPortable,
                                VyxPanelEmail};
    for (size_t i = 0; i + 1 < std::size(ordre); ++i)
        if (ordre[i] == p) return const_cast<TVyxPanel*>(ordre[i + 1]);
    return nullptr;
}

void TFicheAffichageInfosPersonnelIdent::ComboBoxFonctionChange() {
    if (Chargement || !AllerAuPremier()) return;
    const int i = ComboBoxFonction->currentIndex();
    // The bound check covers a combo longer than the table; entry 0, no choice and an index out of
    // range all store 0.
    const uint32_t fonction = i > 0 && size_t(i) < Fonctions.size() ? Fonctions[size_t(i)] : 0;
    if (ModifierFonctionAgent(fonction)) ActualiserListe();
    Actualiser();
}

void TFicheAffichageInfosPersonnelIdent::BtnFonctionClick() {
    if (Chargement || !AllerAuPremier()) return;
    // The choice dialog may move the agents table, so the member is noted before and made current
    // again before the write.
    const uint32_t agent = StockageNumeroRecordCourant(TA());
    if (!SelectionnerOuEditerFonction() || !UniteFonctions().Table()) return;
    // The dialog hands its result over as the current record of the functions table; it must be
    // read before anything else moves that table.
    const uint32_t fonction = StockageNumeroRecordCourant(UniteFonctions().Table());
    // The inspectors' function cannot be given to a member of the staff: choosing it changes
    // nothing, in line with its absence from the combo.
    if (fonction == RecupererFonctionIPR() || !StockageAllerAuRecord(TA(), agent)) return;
    if (ModifierFonctionAgent(fonction)) {
        // The functions may have been edited in the dialog, so the combo and its table are rebuilt
        // together, with the handlers held off meanwhile.
        Chargement = true;
        RemplirComboFonction(fonction);
        Chargement = false;
        ActualiserListe();
    }
}

namespace {
// Chaque membre de la sélection courant tour à tour ; la position de la table remise après.
void PourChaqueSelectionneFichesIdentiteAgents(int vue, const std::function<void()>& action) {
    if (!TA()) return;
    TPositionSauvee garde(TA());
    for (uint32_t a : SelectionRessources[vue].OrdreSelection())
        if (StockageAllerAuRecord(TA(), a)) action();
}
} // namespace

void TFicheAffichageInfosPersonnelIdent::CheckBoxSMSClick() {
    if (Chargement) return;
    const bool coche = CheckBoxSMS->isChecked();
    // Writes the same value to each selected member, whatever it had before. The box state is read
    // once beforehand, so all members get the same one.
    PourChaqueSelectionneFichesIdentiteAgents(Vue(), [&] { ModifierAutorisationSMSAgent(coche); });
}

void TFicheAffichageInfosPersonnelIdent::CheckBoxEmailClick() {
    if (Chargement) return;
    const bool coche = CheckBoxEmail->isChecked();
    PourChaqueSelectionneFichesIdentiteAgents(Vue(), [&] { ModifierAutorisationEmailAgent(coche); });
}

void TFicheAffichageInfosPersonnelIdent::CheckBoxAutorisationSanctionClick() {
    if (Chargement) return;
    const bool coche = CheckBoxAutorisationSanction->isChecked();
    PourChaqueSelectionneFichesIdentiteAgents(Vue(), [&] { ModifierAutorisationSanctionAgent(coche); });
}

// ---- L'inspecteur --------------------------------------------------------------------------------

TFicheAffichageInfosInspecteurIdent::TFicheAffichageInfosInspecteurIdent(QWidget* owner) : TFicheIdentiteAgent(true, owner) {
    setObjectName("FicheAffichageInfosInspecteurIdent");
    PanelEspaceAcademie = vcl::Child<QWidget>(PanelIdent, "PanelEspaceAcademie");
    LabelAcademie = Libelle(PanelEspaceAcademie, "EcnAffInfosIPAcademie", 5, 0, 300);
    VyxPanelAcademie = vcl::Child<TVyxPanel>(PanelEspaceAcademie, "VyxPanelAcademie");
    PanelIdentification = vcl::Child<QWidget>(VyxPanelAcademie, "PanelIdentification").Bounds(0, 0, 450, 46);
    Libelle(PanelIdentification, "EcnAffInfosIPIdentIdentifiant", 8, 4, 200);
    VyxPanelIdentifiant = Champ(PanelIdentification, "VyxPanelIdentifiant", 8, 18, 220);
    Libelle(PanelIdentification, "EcnAffInfosIPIdentMotDePasse", 234, 4, 200);
    VyxPanelMotDePasseInternet = Champ(PanelIdentification, "VyxPanelMotDePasseInternet", 234, 18, 150);
    LabelProf = Libelle(VyxPanelAcademie, "EcnAffInfosIPIdentLabelProf", 8, 50, 300);
    ListeProfesseurs = vcl::Child<TVyxStringList>(VyxPanelAcademie, "ListeProfesseurs");
    // With no fixed row or column, row 0 of the list is element 0 of Professeurs; the drawing
    // routine uses the row number as it stands.
    ListeProfesseurs->SetFixedCols(0);
    ListeProfesseurs->SetFixedRows(0);
    ListeProfesseurs->SetVyxOptions(0);
    ListeProfesseurs->SetScrollBars(TScrollStyle::ssVertical);
    ListeProfesseurs->AjouterColonne(
        "1", 214, nullptr, nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            // The background is painted before the checks, so a row without a teacher behind it is
            // blank and not left with old pixels.
            c.FillRect(r);
            // The row count and Professeurs are changed one after the other; this bound keeps a
            // repaint from reading past the end of the vector.
            if (row < 0 || size_t(row) >= Professeurs.size() || !UniteProfesseurs().Table()) return;
            DessinerTexteCellule(c, r, 2, 0, FormaterNomPrenomProfesseur(Professeurs[size_t(row)].second, true, true),
                                 vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
        },
        nullptr, "");
    ListeProfesseurs->DeplacerColonneNommee("1", 1);
    ListeProfesseurs->SetRowCount(0);
    // le clic sur la liste ne fait que clore une saisie en cours
    ListeProfesseurs->installEventFilter(this);
    Chargement = false;
}

// Lists the teachers whose discipline is one of the inspector's: the relations give the
// disciplines, then each discipline gives its teachers. With no selection, several members or a
// missing table, the list ends up empty. It uses the agents table's current record, which
// Actualiser restores afterwards.
void TFicheAffichageInfosInspecteurIdent::RemplirListeProfesseursInspectables() {
    Professeurs.clear();
    if (Nombre() == 1 && AllerAuPremier() && UniteProfesseurs().Table() && UniteDisciplines().Table()) {
        TTableauIndices disciplines;
        RelationsAgentParcourir(StockageNumeroRecordCourant(TA()), AjouterDisciplineRelationCourante, &disciplines);
        TPositionSauvee gp(UniteProfesseurs().Table());
        TPositionSauvee gd(UniteDisciplines().Table());
        // TTableauIndices is read from 1 up to and including its count, unlike the vectors used
        // elsewhere here.
        for (int32_t i = 1; i <= disciplines.NombreElements(); ++i) {
            // The walk below receives no discipline as argument: it relies on the current record
            // of the disciplines table, so this positioning must succeed first. A discipline that
            // cannot be reached is skipped.
            if (!StockageAllerAuRecord(UniteDisciplines().Table(), disciplines[i])) continue;
            ProfesseursParcourirParDiscipline(
                [](void* d) {
                    // The callback captures nothing and gets the target vector through the void
                    // pointer; the type in this cast must stay that of Professeurs.
                    auto* v = static_cast<std::vector<std::pair<std::string, uint32_t>>*>(d);
                    v->emplace_back(ProfesseurCourant().Nom.Texte(), StockageNumeroRecordCourant(UniteProfesseurs().Table()));
                    return false;
                },
                &Professeurs);
        }
    }
    // Names are compared without regard to case, then by record number, so that namesakes keep a
    // fixed order: "DUPONT" with record 12 comes after "Dupont" with record 5.
    std::stable_sort(Professeurs.begin(), Professeurs.end(), [](const auto& a, const auto& b) {
        if (const int c = win::CompareIgnoreCase1252(a.first, b.first); c != 0) return c < 0;
        return a.second < b.second;
    });
    // Must follow every change of Professeurs, since the rows are drawn straight from it.
    ListeProfesseurs->SetRowCount(int(Professeurs.size()));
    ListeProfesseurs->update();
}

void TFicheAffichageInfosInspecteurIdent::Actualiser() {
    if (!TA()) return;
    TPositionSauvee garde(TA());
    const uint32_t n = Nombre();
    // Stricter than for the staff: editing an inspector takes an administrator who also has
    // modification access.
    const bool m = AdministrationEcrans.EstAdministrateur() && AdministrationEcrans.AccesModification();
    TitreSelon(n, "EcnAffInfosPersonnelIdentIPRSelection", "EcnAffInfosPersonnelIdentSelectionnezIPR");
    Chargement = true;
    ViderChamps();
    VyxPanelIdentifiant->SetCaption("");
    VyxPanelMotDePasseInternet->SetCaption("");
    if (n == 1 && AllerAuPremier()) {
        RemplirChamps();
        std::string t;
        LireLoginAgentCourant(t);
        VyxPanelIdentifiant->SetCaption(t);
        // This reader gives the text meant for display; SaisirAcademie uses another one for the
        // entry.
        LireMotDePasseAgentAffiche(t);
        VyxPanelMotDePasseInternet->SetCaption(t);
        TitreSelon(n, "EcnAffInfosPersonnelIdentIPRSelection", "EcnAffInfosPersonnelIdentSelectionnezIPR");
    }
    RemplirListeProfesseursInspectables();
    Chargement = false;
    VyxPanelIdentite->setEnabled(n >= 1);
    VyxPanelAcademie->setEnabled(n >= 1);
    for (QLabel* l : Libelles) l->setEnabled(n >= 1);
    const bool champs = m && n == 1;
    ActiverChamps(champs, {VyxPanelIdentifiant, VyxPanelMotDePasseInternet});
    // The list stays usable when the fields are locked, so the teachers can still be scrolled
    // through. With nothing selected it is greyed all the same, because Qt disables the children
    // of a disabled panel.
    ListeProfesseurs->setEnabled(true);
}

void TFicheAffichageInfosInspecteurIdent::Disposer() {
    // Repainting is held back until the end, so the intermediate positions are not drawn; the
    // matching call on the last line must be reached on every path.
    PanelInfosIdent->setUpdatesEnabled(false);
    const int w = PanelInfosIdent->width();
    PanelTitre->SetBounds(0, 1, w, 20);
    const int wi = std::max(0, w - 10);
    const int wb = std::max(0, wi - 15);
    LabelIdentite->setGeometry(5, 0, 300, 14);
    VyxPanelIdentite->SetBounds(5, 16, wb, 230);
    // la police et la hauteur des lignes de la liste suivent les classes de taille de la fenêtre
    const int taille = TaillePoliceListe(ClasseLargeurFichesIdentiteAgents());
    ListeProfesseurs->Font().SetSize(taille);
    ListeProfesseurs->Canvas().Font.SetSize(taille);
    ListeProfesseurs->SetDefaultRowHeight(
        HauteurLigneListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : ClasseLargeurFichesIdentiteAgents()));
    // Real height of one row, separator line included. It is read after SetDefaultRowHeight, which
    // changes it.
    const int rang = ListeProfesseurs->DefaultRowHeight() + ListeProfesseurs->ListLineWidth();
    const int lignes = ClasseLargeurFichesIdentiteAgents() <= 3 ? 3 : 6;
    // With rows of 17 and a line of 1, six rows take 6 * 18 + 5 = 113 pixels, and the three rows
    // of a narrow screen 59.
    const int hl = lignes * rang + 5;
    ListeProfesseurs->SetBounds(8, 66, VyxPanelIdentifiant->Width(), hl);
    ListeProfesseurs->EcrireLargeurColonneNommee("1", 214);
    // QRect::bottom is the last pixel inside, hence the + 1. With PanelIdentification 46 high and
    // a list of 113, this gives 45 + 1 + 14 + 113 + 10 = 183. PanelEspaceAcademie is then 203 high
    // from 254, and PanelIdent ends up 457 high.
    const int ha = PanelIdentification->geometry().bottom() + 1 + 14 + hl + 10;
    VyxPanelAcademie->SetBounds(5, 16, wb, ha);
    PanelEspaceAcademie->setGeometry(0, 16 + 230 + 8, wi, ha + 20);
    PanelIdent->setGeometry(0, 25, wi, PanelEspaceAcademie->geometry().bottom() + 1);
    PanelInfosIdent->setUpdatesEnabled(true);
}

// The order differs from the staff form: the email comes between the city and the phones, and the
// chain ends at the mobile phone. The identifier and the password have no successor.
TVyxPanel* TFicheAffichageInfosInspecteurIdent::Suivant(TVyxPanel* p) const {
    if (p == VyxPanelNom) return VyxPanelPrenoms;
    if (p == VyxPanelPrenoms) return VyxPanelAdresse1;
    if (p == VyxPanelAdresse1) return VyxPanelAdresse2;
    if (p == VyxPanelAdresse2) return VyxPanelAdresse3;
    if (p == VyxPanelAdresse3) return VyxPanelAdresse4;
    if (p == VyxPanelAdresse4) return VyxPanelCodePostal;
    if (p == VyxPanelCodePostal) return VyxPanelVille;
    if (p == VyxPanelVille) {
        // The city is followed by the email if the member has the email authorisation, otherwise
        // straight by the fixed phone. Reading that option moves the table, so the position is
        // restored.
        TPositionSauvee garde(TA());
        return AllerAuPremier() && AutorisationEmailAgentCourant() ? VyxPanelEmail : VyxPanelTelFixe;
    }
    if (p == VyxPanelEmail) return VyxPanelTelFixe;
    if (p == VyxPanelTelFixe) return VyxPanelTelPortable;
    return nullptr;
}

// Handles the identifier and the password; false hands any other field back to Saisir. Once one of
// the two is recognised, every exit returns true, even a cancelled entry, so that Saisir does not
// go on with it. The member must already be current on entry.
bool TFicheAffichageInfosInspecteurIdent::SaisirAcademie(TVyxPanel* panel) {
    if (panel != VyxPanelIdentifiant && panel != VyxPanelMotDePasseInternet) return false;
    const uint32_t agent = StockageNumeroRecordCourant(TA());
    const bool login = panel == VyxPanelIdentifiant;
    std::string t;
    if (login) LireLoginAgentCourant(t);
    else LireMotDePasseAgentCourant(t); // « ***** » quand il est masqué
    // Read before the entry, while the member is still surely the current record; it decides below
    // what a text of five asterisks means.
    const bool masque = !login && MotDePasseAgentMasque();
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    // The identifier accepts up to 32 characters, the password 12.
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, login ? 32 : 12, true, false, false, TesterToucheNavigation,
                             touche, t))
        return true;
    if (!StockageAllerAuRecord(TA(), agent)) return true;
    const auto refus = [] {
        QApplication::beep();
        AfficherMessage(true, TexteFichesIdentiteAgents("EcnAffInfosInspecteurIdentInspecteurExisteDeja"), "", 0, mbOK);
    };
    if (login) {
        // Trimmed and put in capitals before it is measured and compared: " dupont " becomes
        // "DUPONT", six characters, and passes, while "anne" has four and is refused. Five is the
        // minimum.
        const std::string l = win::UpperCase1252(RognerFichesIdentiteAgents(t));
        if (l.size() <= 4) {
            AfficherMessage(true, TexteFichesIdentiteAgents("TvlProfesseurLoginTropPetit"), "", 0, mbOK);
            Actualiser();
            return true;
        }
        std::string actuel;
        LireLoginAgentCourant(actuel);
        // un identifiant tenu par un autre membre est refusé avant d'être stocké
        const bool pris = l != actuel && LoginPrisAgent(l);
        // One refusal message serves two cases: an identifier already held, and a write that the
        // table did not accept.
        if (!pris && ModifierLoginCodeAgent(TLogin::Coder(l, ""))) ActualiserListe();
        else refus();
        Actualiser();
        return true;
    }
    // The mask left as it was means the password is not to change. Without this case its five
    // characters would fall into the next one and show the "too short" message.
    if (masque && t == "*****") {
        ActualiserListe();
    } else if (RognerFichesIdentiteAgents(t).size() < 6) {
        // compté après rognage, comme dans les listes : le mot de passe stocké est le texte rogné
        AfficherMessage(true, TexteFichesIdentiteAgents("EcnProfesseurMotDePasseTropCours"), "", 0, mbOK);
        ActualiserListe();
    } else {
        // The text is trimmed and put in capitals before it is coded, so upper and lower case make
        // no difference to what is stored.
        if (!ModifierMotDePasseCodeAgent(TCustomCodage::Coder(win::UpperCase1252(RognerFichesIdentiteAgents(t)), ""))) QApplication::beep();
        ActualiserListe();
    }
    Actualiser();
    return true;
}

// ---- Ouverture et fermeture ----------------------------------------------------------------------

namespace {
// La fiche suit la taille du panneau où elle est posée.
class SuiviTaille : public QObject {
public:
    using QObject::QObject;
    // Called on each resize of the watched object; left empty, the filter does nothing.
    std::function<void()> Action;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && Action) Action();
        // The event is observed and passed on, so the panel still handles its own resize.
        return QObject::eventFilter(o, e);
    }
};
template <class F>
void SuivreTaille(F* fiche) {
    // SurPoser can run several times for a form that is taken up again. The property marks the
    // panel so that one filter is installed, not one more at each opening, which would repeat the
    // layout.
    if (fiche->PanelInfosIdent->property("suivi").toBool()) return;
    // Owned by the form, so it goes away with it and the pointer captured in Action does not
    // outlive its target.
    auto* s = new SuiviTaille(fiche);
    s->Action = [fiche] { fiche->Disposer(); };
    fiche->PanelInfosIdent->installEventFilter(s);
    fiche->PanelInfosIdent->setProperty("suivi", true);
}

// La fiche se pose dans la page des informations et suit la taille de son panneau ; une fiche
// restée parmi les fiches ouvertes est reprise plutôt que recréée.
template <class F>
TEcranAncre<F> EcranFicheIdentiteAgents() {
    TEcranAncre<F> e;
    e.Reprendre = true;
    e.HoteFacultatif = true;
    // The panel is put in its host first, then filled, shown and laid out, because Disposer reads
    // the width it has there. The resize filter comes last and takes over for later changes.
    e.SurPoser = [](F& f, QWidget* panel, int32_t) {
        PoserDansHote(f.PanelInfosIdent, panel);
        f.Actualiser();
        f.PanelInfosIdent->show();
        f.Disposer();
        SuivreTaille(&f);
    };
    e.SurDetacher = [](F& f) { f.PanelInfosIdent->hide(); };
    // The panel goes back under its form before the host can be destroyed: Qt deletes children
    // with their parent, and the form would be left with pointers to deleted controls.
    e.SurRendre = [](F& f) {
        f.PanelInfosIdent->setParent(&f);
        f.PanelInfosIdent->show();
    };
    return e;
}

// One screen object per kind of form, shared by all the free functions below; opening, refreshing
// and closing must go through the same one.
TEcranAncre<TFicheAffichageInfosPersonnelIdent> ecranIdentitePersonnel = EcranFicheIdentiteAgents<TFicheAffichageInfosPersonnelIdent>();
TEcranAncre<TFicheAffichageInfosInspecteurIdent> ecranIdentiteInspecteur = EcranFicheIdentiteAgents<TFicheAffichageInfosInspecteurIdent>();
} // namespace

void OuvrirFicheIdentitePersonnel(QWidget* panel) { ecranIdentitePersonnel.Afficher(panel); }
void FermerFicheIdentitePersonnel() { ecranIdentitePersonnel.Retirer(); }
void ActualiserFicheIdentitePersonnel() {
    // FicheAffichee gives null when the form is not on display, so callers may ask for a refresh
    // without knowing whether it is open.
    if (TFicheAffichageInfosPersonnelIdent* f = ecranIdentitePersonnel.FicheAffichee()) f->Actualiser();
}
// Null while the form is not displayed; the caller must test it.
TFicheAffichageInfosPersonnelIdent* FicheIdentitePersonnel() { return ecranIdentitePersonnel.FicheAffichee(); }

void OuvrirFicheIdentiteInspecteur(QWidget* panel) { ecranIdentiteInspecteur.Afficher(panel); }
void FermerFicheIdentiteInspecteur() { ecranIdentiteInspecteur.Retirer(); }
void ActualiserFicheIdentiteInspecteur() {
    if (TFicheAffichageInfosInspecteurIdent* f = ecranIdentiteInspecteur.FicheAffichee()) f->Actualiser();
}
TFicheAffichageInfosInspecteurIdent* FicheIdentiteInspecteur() { return ecranIdentiteInspecteur.FicheAffichee(); }

void FinaliserFichesIdentiteAgents() {
    ecranIdentitePersonnel.Finaliser();
    ecranIdentiteInspecteur.Finaliser();
}

} // namespace tvl
