/*
 * Shows and edits the company and the internship supervisor of the selected pupils. Rafraichir
 * empties the sheet, then fills it from the first selected pupil when the selection agrees on one
 * company or one supervisor. Each entry moves the tables to the record of that first pupil, writes
 * the field and refreshes the display. The assign and remove buttons, and the recipient boxes, act
 * on the whole selection. The MiseAJour flag is raised while the sheet fills itself, so that its
 * own changes are not taken for entries by the user.
 */
#include "people/pupils/EcnAffInfosEleveEntrep.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>

#include "people/pupils/AncrageFiche.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffSaisieEntreprise.h"
#include "people/pupils/EcnAffSaisieMaitreDeStage.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

namespace {

TEcranAncre<TFicheAffichageInfosEleveEntrep> ecranInfosEleveEntrep = EcranPanneauFiche(&TFicheAffichageInfosEleveEntrep::PanelInfosEleveEntrep);

QString Q_EcnAffInfosEleveEntrep(const std::string& t) { return win::ToQString(t); }
std::string A_EcnAffInfosEleveEntrep(const QString& t) { return win::FromQString(t); }
std::string TexteEcnAffInfosEleveEntrep(const char* cle) { return TraduireCle(cle); }
TTableStockage* TE_EcnAffInfosEleveEntrep() { return UniteEleves().Table(); }
TTableStockage* TEnt() { return UniteEntreprises().Table(); }
TTableStockage* TMds() { return UniteMaitresDeStage().Table(); }
TSelectionRessource& SelectionEcnAffInfosEleveEntrep() { return SelectionRessources[kVueRessourceEleves]; }
bool EnModification() { return ModeAcces == kAccesModification; }
void MessageEcnAffInfosEleveEntrep(const std::string& texte) { AfficherMessage(true, texte, "", 0, mbOK); }
// Only an explicit yes confirms; closing the message in another way counts as a refusal.
bool ConfirmerEcnAffInfosEleveEntrep(const char* cle) {
    return AfficherMessage(true, TexteEcnAffInfosEleveEntrep(cle), "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}

// The selection can still hold pupils that no longer exist; they are dropped here, and the order
// of the selection is kept. Group actions and the count in the title use this list.
std::vector<uint32_t> Eleves() {
    std::vector<uint32_t> v;
    for (uint32_t e : SelectionEcnAffInfosEleveEntrep().OrdreSelection())
        if (EleveExiste(e)) v.push_back(e);
    return v;
}

// Record numbers of a pupil's company and supervisor, 0 meaning none.
struct LiensEleve {
    uint32_t Entreprise = 0, Maitre = 0;
};
LiensEleve Liens(uint32_t eleve) {
    LiensEleve l;
    // A pupil that cannot be read gives two zeros, so callers treat it as a pupil without company
    // or supervisor.
    if (const auto e = LireEnregistrement<Eleve>(eleve)) l = {e->Entreprise, e->MaitreStage};
    return l;
}

// Le premier élève sélectionné devient courant, son entreprise et son maître aussi.
bool AllerAuPremierEcnAffInfosEleveEntrep() {
    // Fails when nothing is selected, when the base has no pupil table or when the record cannot
    // be reached. On success the first pupil stays current, which the two functions below depend
    // on.
    return SelectionEcnAffInfosEleveEntrep().Premier() && TE_EcnAffInfosEleveEntrep() && StockageAllerAuRecord(TE_EcnAffInfosEleveEntrep(), SelectionEcnAffInfosEleveEntrep().Premier());
}
// The company is found from the current pupil, so the pupil is positioned again each time. This
// must succeed before EntrepriseCourante or a company setter is used; AllerAMaitre plays the same
// part for the supervisor.
bool AllerAEntreprise() { return AllerAuPremierEcnAffInfosEleveEntrep() && AllerAEntrepriseEleveCourant(); }
bool AllerAMaitre() { return AllerAuPremierEcnAffInfosEleveEntrep() && AllerAMaitreDeStageEleveCourant(); }

bool ModifierMaitreEleve(uint32_t eleve, uint32_t maitre) {
    // ModifierChampEleve writes to the current pupil, so the table has to move to the wanted one,
    // and the position is saved before that. A supervisor of 0 removes the link. The result is
    // false when the pupil cannot be reached.
    TPositionSauvee garde(TE_EcnAffInfosEleveEntrep());
    return StockageAllerAuRecord(TE_EcnAffInfosEleveEntrep(), eleve) && ModifierChampEleve(ChampEleve::MaitreDeStage, maitre);
}

// Removes spaces at the start only: "  Dupont " becomes "Dupont ". A text made of spaces becomes
// empty, which SaisirChamp uses to detect a blank name.
std::string SansBlancsDeTete(const std::string& t) {
    const size_t d = t.find_first_not_of(' ');
    return d == std::string::npos ? std::string() : t.substr(d);
}
std::string RognerEcnAffInfosEleveEntrep(const std::string& t) {
    const size_t d = t.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    // Both positions exist here, since a text made of spaces has already returned. For "  ab c "
    // the first is 2 and the last 5, so 4 characters are kept: "ab c".
    return t.substr(d, t.find_last_not_of(' ') - d + 1);
}
// Only the letters a to z change; accented characters and digits are left as they are.
std::string Majuscules(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Creates a panel that looks like an input field. The event filter is what makes it editable: the
// sheet receives its mouse releases in eventFilter and opens the entry there.
TVyxPanel* ChampEcnAffInfosEleveEntrep(QWidget* parent, const char* nom, QObject* filtre, int hauteurFonte) {
    auto* p = new TVyxPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(vcl::clWhite);
    p->SetAlignment(vcl::TAlignment::taLeftJustify);
    p->Font().SetName("Arial");
    p->Font().SetHeight(-hauteurFonte);
    p->Font().SetStyle(vcl::fsBold);
    p->installEventFilter(filtre);
    return p;
}

} // namespace

// ---- Les changements de la sélection ---------------------------------------------------------------

void AffecterEntrepriseSelection(uint32_t entreprise) {
    // 0 is what a cancelled entry window gives, so it must leave the selection unchanged and not
    // remove the companies.
    if (entreprise == 0 || !TE_EcnAffInfosEleveEntrep()) return;
    // Several pupils may share a supervisor; the set makes sure each one is handled once.
    // Supervisors are read after the pupil's company has been changed, and 0 is not kept.
    std::set<uint32_t> maitres;
    for (uint32_t e : Eleves()) {
        ModifierEntrepriseEleveParHandle(e, entreprise);
        if (const uint32_t m = Liens(e).Maitre) maitres.insert(m);
    }
    // A supervisor and the pupils linked to them must stay in the same company. If a selected
    // pupil has supervisor 7 and receives company 3, supervisor 7 also goes to company 3, and then
    // the pupils of supervisor 7 follow.
    for (uint32_t m : maitres) {
        ModifierEntrepriseMaitreDeStageDe(entreprise, m);
        ModifierEntrepriseElevesDuMaitreParHandle(m, entreprise);
    }
}

// Removing the company removes the supervisor link too, since a supervisor is attached through a
// company. Only the pupils are changed here; the company and supervisor records are not deleted.
void RetirerEntrepriseSelection() {
    for (uint32_t e : Eleves()) {
        ModifierEntrepriseEleveParHandle(e, 0);
        ModifierMaitreEleve(e, 0);
    }
}

void AffecterMaitreDeStageSelection(uint32_t maitre) {
    if (maitre == 0 || !TE_EcnAffInfosEleveEntrep()) return;
    // The supervisor brings their company with them. When it is 0, the supervisor belongs to none
    // and the pupils keep the company they had.
    const uint32_t entreprise = EntrepriseDeMaitreDeStage(maitre);
    for (uint32_t e : Eleves()) {
        ModifierMaitreEleve(e, maitre);
        // Written only when the company differs, which avoids a needless change to a pupil who is
        // already there.
        if (entreprise != 0 && Liens(e).Entreprise != entreprise) ModifierEntrepriseEleveParHandle(e, entreprise);
    }
    if (entreprise != 0) ModifierEntrepriseElevesDuMaitreParHandle(maitre, entreprise);
}

// The company of the pupils is kept, unlike in RetirerEntrepriseSelection.
void RetirerMaitreDeStageSelection() {
    for (uint32_t e : Eleves()) ModifierMaitreEleve(e, 0);
}

// ---- La fiche ---------------------------------------------------------------------------------------

TFicheAffichageInfosEleveEntrep::TFicheAffichageInfosEleveEntrep(QWidget* owner) : vcl::TForm(owner) {
    using vcl::Child;
    const auto T = TexteEcnAffInfosEleveEntrep;
    setObjectName("FicheAffichageInfosEleveEntrep");
    // Raised for the whole construction: event filters are installed on the first fields before
    // the other member pointers are set, and eventFilter returns at once while the flag is up
    // instead of comparing them.
    MiseAJour = true;
    PanelInfosEleveEntrep = Child<TVyxPanel>(this, "PanelInfosEleveEntrep").With([](TVyxPanel* p) { p->SetBevelOuter(TBevelCut::bvNone); });
    PanelTitreEleveEntrep = Child<TVyxPanel>(PanelInfosEleveEntrep, "PanelTitreEleveEntrep").With([](TVyxPanel* p) {
        p->SetAlignment(vcl::TAlignment::taLeftJustify);
        p->Font().SetName("Arial");
        p->Font().SetHeight(-13);
        p->Font().SetStyle(vcl::fsBold);
    });

    Defilement = Child<QScrollArea>(PanelInfosEleveEntrep, "DefilementEntrep").With([](QScrollArea* d) { d->setFrameShape(QFrame::NoFrame); });
    QWidget* cadres = Child<QWidget>(nullptr, "CadresEntrep");
    // The scroll area takes ownership of this widget, which is why it is created without a parent.
    // Both frames live inside it so that they scroll together.
    Defilement->setWidget(cadres);
    // un champ en gras, cerné, que la fiche écoute
    const auto champ = [this](QWidget* parent, const char* nom, int x, int y, int w) {
        return vcl::TChild<TVyxPanel>(ChampEcnAffInfosEleveEntrep(parent, nom, this, 12)).Bounds(x, y, w, 21).Get();
    };
    const auto libelle = [T](QWidget* parent, const char* cle, int x, int y, int w) { Child<QLabel>(parent).Caption(T(cle)).Bounds(x, y, w, 14); };
    PanelSociete = Child<TVyxPanel>(cadres, "PanelSociete");
    QWidget* s = PanelSociete;
    LabelEntreprise = Child<QLabel>(s, "LabelEntreprise").Caption(T("EcnAffInfosEleveEntreprise"));
    QFont gras = LabelEntreprise->font();
    gras.setBold(true);
    LabelEntreprise->setFont(gras);
    LabelEntreprise->setGeometry(8, 4, 260, 16);
    libelle(s, "EcnAffMaitreDeStageRaisonSociale", 8, 24, 260);
    PanelRaisonSociale = champ(s, "PanelRaisonSociale", 8, 40, 262);
    libelle(s, "TvlConstAdresse", 8, 66, 260);
    PanelAdres1Entrep = ChampEcnAffInfosEleveEntrep(s, "PanelAdres1Entrep", this, 12);
    PanelAdres2Entrep = ChampEcnAffInfosEleveEntrep(s, "PanelAdres2Entrep", this, 12);
    PanelAdres3Entrep = ChampEcnAffInfosEleveEntrep(s, "PanelAdres3Entrep", this, 12);
    PanelAdres4Entrep = ChampEcnAffInfosEleveEntrep(s, "PanelAdres4Entrep", this, 12);
    const vcl::TRun adresses = vcl::Column(8, 82, 262, 21, 24);
    int i = 0;
    for (TVyxPanel* p : {PanelAdres1Entrep, PanelAdres2Entrep, PanelAdres3Entrep, PanelAdres4Entrep}) vcl::TChild<TVyxPanel>(p).Bounds(adresses[i++]);
    libelle(s, "TvlColonCodePostalLong", 8, 180, 90);
    libelle(s, "TvlColonVilleLong", 96, 180, 170);
    PanelCodePostalEntrep = champ(s, "PanelCodePostalEntrep", 8, 196, 80);
    PanelVilleEntrep = champ(s, "PanelVilleEntrep", 96, 196, 174);
    // A starting text only: Rafraichir and AfficherEntreprise replace it with the translated one
    // according to whether a company is present.
    BtAffecterSupprimerEntreprise = Child<QPushButton>(s, "BtAffecterSupprimerEntreprise").Text("Affecter une entreprise");

    PanelMaitreDeStage = Child<TVyxPanel>(cadres, "PanelMaitreDeStage");
    QWidget* m = PanelMaitreDeStage;
    LabelMaitreStage = Child<QLabel>(m, "LabelMaitreStage").Caption(T("EcnAffInfosEleveEntrepLabelMaitreDeStage"))
                           .With([&](QLabel* l) { l->setFont(gras); }).Bounds(8, 4, 260, 16);
    CBCiviliteMaitreDeStage = Child<QComboBox>(m, "CBCiviliteMaitreDeStage").Bounds(8, 40, 70, 21);
    OvcAttachedBtnCBMaitreStage =
        Child<QPushButton>(m, "OvcAttachedBtnCBMaitreStage").Text("...").Hint(T("EcnAffInfosEleveEntrepVyxCivilite")).Bounds(78, 40, 20, 21);
    libelle(m, "TvlConstNom", 104, 24, 100);
    PanelNomMaitreStage = champ(m, "PanelNomMaitreStage", 104, 40, 166);
    libelle(m, "TvlConstPrenomsResp", 8, 66, 200);
    PanelPrenomMaitreStage = champ(m, "PanelPrenomMaitreStage", 8, 82, 262);
    libelle(m, "EcnAffSaisieMaitreDeStageEMail", 8, 108, 200);
    PanelEMailMaitreStage = champ(m, "PanelEMailMaitreStage", 8, 124, 190);
    CheckBoxEMail = Child<QCheckBox>(m, "CheckBoxEMail").Caption(T("EcnAffSaisieMaitreDeStageDMail")).Bounds(204, 124, 70, 21);
    libelle(m, "EcnAffSaisieMaitreDeStageTelFixe", 8, 150, 120);
    libelle(m, "EcnAffSaisieMaitreDeStageTelPort", 140, 150, 120);
    MaskFixeMaitreStage = Child<QLineEdit>(m, "MaskFixeMaitreStage");
    MaskPortMaitreStage = Child<QLineEdit>(m, "MaskPortMaitreStage");
    for (QLineEdit* l : {MaskFixeMaitreStage, MaskPortMaitreStage}) {
        // Twelve digits and five spaces make 17 characters, the same as the maximum length set
        // next. In a Qt mask, 0 accepts a digit without requiring it, so a shorter number can be
        // typed.
        l->setInputMask("00 00 00 00 00 00");
        l->setMaxLength(17);
        // The masks are real edit fields, so they are not handled by SaisirChamp. The filter
        // watches their loss of focus and their validation keys, and passes the number to
        // MaskExit.
        l->installEventFilter(this);
    }
    MaskFixeMaitreStage->setGeometry(8, 166, 126, 21);
    MaskPortMaitreStage->setGeometry(140, 166, 126, 21);
    CheckBoxSMSMStg = Child<QCheckBox>(m, "CheckBoxSMSMStg").Caption(T("EcnAffSaisieMaitreDeStageDSMS")).Hint("Destinataire des SMS");
    CBDestinataireBulletin = Child<QCheckBox>(m, "CBDestinataireBulletin").Caption(T("EcnAffSaisieMaitreDeStageDBulletins")).Hint("Destinataire des bulletins");
    CBDestinataireCourrier = Child<QCheckBox>(m, "CBDestinataireCourrier").Caption(T("EcnAffSaisieMaitreDeStageDCourriers")).Hint("Destinataire des courriers");
    // Hidden at construction, but their state still follows the record: Vider and
    // AfficherMaitreDeStage set them like the visible box.
    for (QCheckBox* c : {CheckBoxSMSMStg, CBDestinataireBulletin, CBDestinataireCourrier}) c->setVisible(false);
    // l'identifiant et le mot de passe : un panneau sans bord, son libellé et son champ
    const auto ligneWeb = [&](TVyxPanel*& panneau, TVyxPanel*& champWeb, const char* nom, const char* cle, const char* nomChamp) {
        panneau = Child<TVyxPanel>(m, nom).With([](TVyxPanel* p) { p->SetBevelOuter(TBevelCut::bvNone); });
        libelle(panneau, cle, 0, 4, 90);
        champWeb = champ(panneau, nomChamp, 96, 0, 166);
    };
    ligneWeb(PanelIdentifiant, VyxPanelIdentifiant, "PanelIdentifiant", "EcnAffInfosEleveEntrepIdentifiant", "VyxPanelIdentifiant");
    ligneWeb(PanelMotDePasse, VyxPanelMotDePasse, "PanelMotDePasse", "EcnAffInfosEleveEntrepMotDePasse", "VyxPanelMotDePasse");
    BtAffecterSupprimerMaitreDeStage = Child<QPushButton>(m, "BtAffecterSupprimerMaitreDeStage").Text("Affecter un maitre de stage");

    // les identifiants web ne se voient qu'en administration
    const bool web = EstAdministrateurEnModification();
    PanelIdentifiant->setVisible(web);
    PanelMotDePasse->setVisible(web);
    // b is the bottom of the last line placed, 187 at the start. With the two web lines, they sit
    // at 193 and 220 and b becomes 241, so the buttons are at 281; without them, the buttons are
    // at 227.
    int b = 166 + 21;
    if (web) {
        PanelIdentifiant->SetBounds(8, b + 6, 266, 21);
        b += 21 + 6;
        PanelMotDePasse->SetBounds(8, b + 6, 266, 21);
        b += 21 + 6;
    }
    CBDestinataireBulletin->setGeometry(8, b + 6, 200, 18);
    CBDestinataireCourrier->setGeometry(8, b + 6, 200, 18);
    BtAffecterSupprimerMaitreDeStage->setGeometry(8, b + 40, 262, 26);
    // The company button takes the same height position as the supervisor button, so the two line
    // up when the frames are side by side.
    BtAffecterSupprimerEntreprise->setGeometry(8, b + 40, 262, 26);

    QObject::connect(BtAffecterSupprimerEntreprise, &QPushButton::clicked, [this] { BtAffecterSupprimerEntrepriseClick(); });
    QObject::connect(BtAffecterSupprimerMaitreDeStage, &QPushButton::clicked, [this] { BtAffecterSupprimerMaitreDeStageClick(); });
    // clicked comes from the user, not from setChecked, so filling the boxes from the record does
    // not write them back.
    QObject::connect(CheckBoxEMail, &QCheckBox::clicked, [this] { CheckBoxEMailClick(); });
    for (QCheckBox* c : {CheckBoxSMSMStg, CBDestinataireBulletin, CBDestinataireCourrier})
        QObject::connect(c, &QCheckBox::clicked, [this, c] { CaseDestinataireClick(c); });
    // activated is emitted for a choice by the user and not when the list is refilled by program,
    // so a refresh does not change the title of the supervisor.
    QObject::connect(CBCiviliteMaitreDeStage, qOverload<int>(&QComboBox::activated),
                     [this](int i) { CBCiviliteMaitreDeStageChange(i); });
    QObject::connect(OvcAttachedBtnCBMaitreStage, &QPushButton::clicked, [this] { OvcAttachedBtnCBMaitreStageClick(); });
    // The frames are placed by hand, so each resize of the panel must go through Disposer.
    PanelInfosEleveEntrep->OnPreResize = [this](vcl::TObject*) { Disposer(); };
    MiseAJour = false;
    Disposer();
}

TFicheAffichageInfosEleveEntrep::~TFicheAffichageInfosEleveEntrep() = default;

// Places the title, the scroll area and the two frames. It reads the position of the supervisor
// button, so the constructor calls it only after that button has its geometry.
void TFicheAffichageInfosEleveEntrep::Disposer() {
    PanelTitreEleveEntrep->SetBounds(0, 0, PanelInfosEleveEntrep->Width(), 24);
    // Both frames get this height. Without the web lines it is 16 + 227 + 26 + 10 = 279, and with
    // them 16 + 281 + 26 + 10 = 333.
    const int haut = LabelMaitreStage->height() + BtAffecterSupprimerMaitreDeStage->y() + BtAffecterSupprimerMaitreDeStage->height() + 10;
    Defilement->setGeometry(0, 24, PanelInfosEleveEntrep->Width(), std::max(0, PanelInfosEleveEntrep->Height() - 24));
    // le cadre du maître passe sous celui de l'entreprise quand la page est plus étroite que les deux
    const bool cote = Defilement->width() >= 5 + 280 + 10 + 280 + 5;
    PanelSociete->SetBounds(5, 0, 280, haut);
    PanelMaitreDeStage->SetBounds(cote ? 5 + 280 + 10 : 5, cote ? 0 : haut + 10, 280, haut);
    Defilement->widget()->resize(cote ? 5 + 280 + 10 + 280 + 5 : 5 + 280 + 5, cote ? haut : 2 * haut + 10);
}

// Brings every field to an empty and disabled state. Rafraichir starts from here, so a field that
// no branch fills shows nothing from the previous pupil.
void TFicheAffichageInfosEleveEntrep::Vider() {
    for (TVyxPanel* p : {PanelRaisonSociale, PanelAdres1Entrep, PanelAdres2Entrep, PanelAdres3Entrep, PanelAdres4Entrep,
                         PanelCodePostalEntrep, PanelVilleEntrep, PanelNomMaitreStage, PanelPrenomMaitreStage,
                         PanelEMailMaitreStage, VyxPanelIdentifiant, VyxPanelMotDePasse}) {
        p->SetCaption("");
        // Disabling is also what blocks the entry: eventFilter and SaisirChamp both ignore a panel
        // that is not enabled.
        p->setEnabled(false);
    }
    CBCiviliteMaitreDeStage->clear();
    CBCiviliteMaitreDeStage->setEnabled(false);
    OvcAttachedBtnCBMaitreStage->setEnabled(false);
    for (QCheckBox* c : {CheckBoxEMail, CheckBoxSMSMStg, CBDestinataireBulletin, CBDestinataireCourrier}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    for (QLineEdit* l : {MaskFixeMaitreStage, MaskPortMaitreStage}) {
        l->clear();
        l->setEnabled(false);
        l->setStyleSheet("background-color: palette(button);");
    }
}

void TFicheAffichageInfosEleveEntrep::Rafraichir() {
    // The flag must be lowered on every way out, including the early return below; left up, it
    // would make the sheet ignore clicks and key presses.
    MiseAJour = true;
    Vider();
    if (!TE_EcnAffInfosEleveEntrep()) {
        MiseAJour = false;
        return;
    }
    // Showing a record moves these two tables, so their positions are saved first. The pupil table
    // is not in this list.
    TPositionSauvee gEnt(TEnt()), gMds(TMds());
    const bool modif = EnModification();
    const std::vector<uint32_t> eleves = Eleves();
    // Both buttons start hidden, and only the cases below that allow an action show them again. A
    // mixed selection therefore offers no button.
    BtAffecterSupprimerEntreprise->setVisible(false);
    BtAffecterSupprimerMaitreDeStage->setVisible(false);
    // With a single pupil, company and supervisor are independent: each is shown if present, and
    // otherwise its button offers to create one.
    if (eleves.size() == 1 && AllerAuPremierEcnAffInfosEleveEntrep()) {
        std::string nom;
        FormaterNomEleveCourant(2, nom);
        PanelTitreEleveEntrep->Font().SetColor(vcl::clBlack);
        PanelTitreEleveEntrep->SetCaption(" " + TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepMaitreStage") + " " + nom);
        BtAffecterSupprimerEntreprise->setVisible(modif);
        if (AllerAEntreprise()) AfficherEntreprise();
        else BtAffecterSupprimerEntreprise->setText(Q_EcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepCreerEntreprise")));
        BtAffecterSupprimerMaitreDeStage->setVisible(modif);
        if (AllerAMaitre()) AfficherMaitreDeStage();
        else BtAffecterSupprimerMaitreDeStage->setText(Q_EcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepCreerMaitreDeStage")));
    } else if (eleves.size() >= 2) {
        PanelTitreEleveEntrep->Font().SetColor(vcl::clRed);
        PanelTitreEleveEntrep->SetCaption(" " + std::to_string(eleves.size()) + " " +
                                          TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveFichesEntreprisesSelectionnees"));
        std::set<uint32_t> entreprises;
        // The count tells how many pupils have a company, the set how many different companies
        // there are. For three pupils: 4, 4, 4 shows the company; 0, 0, 0 offers to create one; 4,
        // 0, 4 leaves the company empty but still looks at the supervisor; 4, 5, 4 and 4, 0, 5
        // show neither.
        size_t avec = 0;
        for (uint32_t e : eleves)
            if (const uint32_t c = Liens(e).Entreprise) {
                ++avec;
                entreprises.insert(c);
            }
        if (avec == eleves.size()) {
            if (entreprises.size() == 1) {
                BtAffecterSupprimerEntreprise->setVisible(modif);
                if (AllerAEntreprise()) AfficherEntreprise();
                // The supervisor is considered only when the selection does not span several
                // companies.
                RegleMaitreDeStage(eleves);
            }
        } else if (avec == 0) {
            BtAffecterSupprimerEntreprise->setVisible(modif);
            BtAffecterSupprimerEntreprise->setText(Q_EcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepCreerEntreprise")));
            RegleMaitreDeStage(eleves);
        } else if (entreprises.size() < 2) {
            RegleMaitreDeStage(eleves);
        }
    } else {
        // Also reached when the only selected pupil cannot be made current, not just when the
        // selection is empty.
        PanelTitreEleveEntrep->Font().SetColor(vcl::clRed);
        PanelTitreEleveEntrep->SetCaption(" " + TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepSelectionnezEleve"));
    }
    PanelTitreEleveEntrep->update();
    MiseAJour = false;
}

void TFicheAffichageInfosEleveEntrep::RegleMaitreDeStage(const std::vector<uint32_t>& eleves) {
    // 0 counts as a value like another. If no pupil has a supervisor, the set is {0} and the
    // button offers to create one; with 0 and 7 it holds two values and nothing is shown.
    std::set<uint32_t> maitres;
    for (uint32_t e : eleves) maitres.insert(Liens(e).Maitre);
    if (maitres.size() != 1) return;
    BtAffecterSupprimerMaitreDeStage->setVisible(EnModification());
    if (AllerAMaitre()) AfficherMaitreDeStage();
    else BtAffecterSupprimerMaitreDeStage->setText(Q_EcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepCreerMaitreDeStage")));
}

// Expects AllerAEntreprise to have just succeeded, since it reads the current company record. The
// fields become clickable only in modification mode.
void TFicheAffichageInfosEleveEntrep::AfficherEntreprise() {
    const bool modif = EnModification();
    BtAffecterSupprimerEntreprise->setText(Q_EcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepSuppEntreprise")));
    BtAffecterSupprimerEntreprise->setVisible(modif);
    const Entreprise& c = EntrepriseCourante();
    PanelRaisonSociale->SetCaption(c.RaisonSociale.Texte());
    TVyxPanel* lignes[] = {PanelAdres1Entrep, PanelAdres2Entrep, PanelAdres3Entrep, PanelAdres4Entrep};
    for (int i = 0; i < 4; ++i) lignes[i]->SetCaption(c.Adresse[i].Texte());
    PanelCodePostalEntrep->SetCaption(c.CodePostal.Texte());
    PanelVilleEntrep->SetCaption(c.Ville.Texte());
    for (TVyxPanel* p : {PanelRaisonSociale, PanelAdres1Entrep, PanelAdres2Entrep, PanelAdres3Entrep, PanelAdres4Entrep,
                         PanelCodePostalEntrep, PanelVilleEntrep})
        p->setEnabled(modif);
}

void TFicheAffichageInfosEleveEntrep::AfficherMaitreDeStage() {
    const bool modif = EnModification();
    BtAffecterSupprimerMaitreDeStage->setText(Q_EcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepSuppMaitreDeStage")));
    BtAffecterSupprimerMaitreDeStage->setEnabled(true);
    // A copy, not a reference: every field below comes from the same record, whatever the calls in
    // between do to the tables.
    const MaitreDeStage m = MaitreDeStageCourant();
    for (QWidget* w : std::initializer_list<QWidget*>{CBCiviliteMaitreDeStage, PanelNomMaitreStage, PanelPrenomMaitreStage,
                                                      PanelEMailMaitreStage, MaskFixeMaitreStage, MaskPortMaitreStage,
                                                      OvcAttachedBtnCBMaitreStage})
        w->setEnabled(modif);
    for (QLineEdit* l : {MaskFixeMaitreStage, MaskPortMaitreStage})
        l->setStyleSheet(modif ? "background-color: white;" : "background-color: palette(button);");
    // isHidden tells whether the panel itself was hidden by the constructor. isVisible would also
    // be false when the sheet is merely not on screen yet, and the fields would then stay
    // disabled.
    if (!PanelIdentifiant->isHidden()) {
        VyxPanelIdentifiant->setEnabled(modif);
        VyxPanelMotDePasse->setEnabled(modif);
    }
    RemplirComboCivilitesStage(CBCiviliteMaitreDeStage, m.Civilite);
    PanelNomMaitreStage->SetCaption(m.Nom.Texte());
    PanelPrenomMaitreStage->SetCaption(m.Prenoms.Texte());
    PanelEMailMaitreStage->SetCaption(m.Email.Texte());
    MaskFixeMaitreStage->setText(Q_EcnAffInfosEleveEntrep(FormaterTelephoneSaisie(m.TelFixe.Texte())));
    MaskPortMaitreStage->setText(Q_EcnAffInfosEleveEntrep(FormaterTelephoneSaisie(m.TelPort.Texte())));
    // The box can be changed only when there is an address to write to. Its checked state comes
    // from the record even when it is disabled.
    CheckBoxEMail->setEnabled(m.Email.Longueur > 0 && modif);
    CheckBoxEMail->setChecked(m.DestinataireEmail != 0);
    CheckBoxSMSMStg->setChecked(m.SMSAutorise != 0);
    CheckBoxSMSMStg->setEnabled(m.SMSAutorise != 0);
    CBDestinataireBulletin->setChecked(m.DestBulletin != 0);
    CBDestinataireCourrier->setChecked(m.DestCourrier != 0);
    // Without either right, the identifier and the password are replaced by fixed asterisks. The
    // password is shown this way even to a user who has the right when the record marks it as
    // masked.
    const bool droit = EstAdministrateurEnModification() || AutoriseModifFicheEleve();
    VyxPanelIdentifiant->SetCaption(droit ? TLogin::Decoder(m.LoginCrypte.Texte()) : std::string("**"));
    VyxPanelMotDePasse->SetCaption(droit && !m.MotDePasseMasque ? TMotDePasse::Decoder(m.MotDePasse.Texte())
                                                                 : std::string("********"));
}

// ---- Les boutons ---------------------------------------------------------------------------------------

void TFicheAffichageInfosEleveEntrep::BtAffecterSupprimerEntrepriseClick() {
    // The click is ignored outside modification mode or without a reachable pupil. The position
    // taken here is the one EleveCourant reads on the next line.
    if (!EnModification() || !AllerAuPremierEcnAffInfosEleveEntrep()) return;
    // The first pupil decides for all. This holds because, for several pupils, Rafraichir shows
    // the button only when they share one company or when none has one.
    if (EleveCourant().Entreprise != 0) {
        if (ConfirmerEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepConfirmerSuppressionEntreprise")) RetirerEntrepriseSelection();
    } else {
        Entreprise saisie;
        EntreprisesInitialiserEnregistrement(saisie);
        // une fenêtre annulée ne change rien
        AffecterEntrepriseSelection(SaisirEntreprise(saisie));
    }
    Rafraichir();
}

void TFicheAffichageInfosEleveEntrep::BtAffecterSupprimerMaitreDeStageClick() {
    if (!EnModification() || !AllerAuPremierEcnAffInfosEleveEntrep()) return;
    const std::vector<uint32_t> eleves = Eleves();
    // Checks every pupil rather than the first one. If some have a supervisor and others not,
    // neither branch runs and only the display is refreshed.
    const bool tous = std::all_of(eleves.begin(), eleves.end(), [](uint32_t e) { return Liens(e).Maitre != 0; });
    const bool aucun = std::none_of(eleves.begin(), eleves.end(), [](uint32_t e) { return Liens(e).Maitre != 0; });
    if (tous) {
        if (ConfirmerEcnAffInfosEleveEntrep("EcnAffInfosEleveEntrepConfirmerSuppressionMaitreDeStage")) RetirerMaitreDeStageSelection();
    } else if (aucun) {
        MaitreDeStage saisie;
        MaitresDeStageInitialiserEnregistrement(saisie);
        // The entry window also receives the first pupil's company, 0 if there is none. A
        // cancelled window returns 0, which AffecterMaitreDeStageSelection ignores.
        AffecterMaitreDeStageSelection(SaisirMaitreDeStage(saisie, Liens(SelectionEcnAffInfosEleveEntrep().Premier()).Entreprise));
    }
    Rafraichir();
}

// ---- Les saisies sur place -------------------------------------------------------------------------------

bool TFicheAffichageInfosEleveEntrep::eventFilter(QObject* o, QEvent* e) {
    // Returning false lets the widget process the event normally; it does not lose it.
    if (MiseAJour) return false;
    if ((o == MaskFixeMaitreStage || o == MaskPortMaitreStage)) {
        auto* l = static_cast<QLineEdit*>(o);
        // The number is stored when the field loses the focus, and the event still goes on to the
        // field, which needs it to end its own editing.
        if (e->type() == QEvent::FocusOut) MaskExit(l);
        if (e->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Escape is treated like the validation keys: the number typed so far is stored, not
            // undone.
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Control || k == Qt::Key_Escape) {
                MaskExit(l);
                // Moving the focus triggers FocusOut on the first mask, and so a second MaskExit.
                // It writes nothing more, because the number then equals the stored one.
                if (l == MaskFixeMaitreStage) MaskPortMaitreStage->setFocus();
                return true;
            }
        }
        return false;
    }
    auto* panel = dynamic_cast<TVyxPanel*>(o);
    // Acts on the release of the button, and only on enabled panels. Other watched objects and
    // other events go on their way.
    if (!panel || e->type() != QEvent::MouseButtonRelease || !panel->isEnabled()) return false;
    // un clic pendant une saisie sur place ne fait que la terminer
    if (TerminerChampSaisieActif(false)) return true;
    // These two fields have their own entry methods because of their length and duplicate checks.
    // They are not in the table of SaisirChamp, which would ignore them.
    if (panel == VyxPanelIdentifiant) VyxPanelIdentifiantMouseUp();
    else if (panel == VyxPanelMotDePasse) VyxPanelMotDePasseMouseUp();
    else SaisirChamp(panel);
    return true;
}

// Edits one field in place, then goes on to the next if the user validated with Return or Tab. The
// enabled state is tested again here because the chained call does not go through eventFilter.
void TFicheAffichageInfosEleveEntrep::SaisirChamp(TVyxPanel* panel) {
    if (!EnModification() || !panel->isEnabled()) return;
    // Describes how a field is edited: which record it belongs to, its maximum length, how it is
    // read and written, and which panel follows. A null Suivant ends the chain.
    struct Definition {
        TVyxPanel* Panel;
        bool DuMaitre;
        int Longueur;
        std::function<std::string()> Lire;
        std::function<bool(const std::string&)> Ecrire;
        TVyxPanel* Suivant;
    };
    const Definition champs[] = {
        {PanelRaisonSociale, false, 50, RecupererRaisonSocialeEntreprise, ModifierRaisonSocialeEntreprise, PanelAdres1Entrep},
        {PanelAdres1Entrep, false, 32, RecupererAdresse1Entreprise, ModifierAdresse1Entreprise, PanelAdres2Entrep},
        {PanelAdres2Entrep, false, 32, RecupererAdresse2Entreprise, ModifierAdresse2Entreprise, PanelAdres3Entrep},
        {PanelAdres3Entrep, false, 32, RecupererAdresse3Entreprise, ModifierAdresse3Entreprise, PanelAdres4Entrep},
        {PanelAdres4Entrep, false, 32, RecupererAdresse4Entreprise, ModifierAdresse4Entreprise, PanelCodePostalEntrep},
        {PanelCodePostalEntrep, false, 10, RecupererCodePostalEntreprise, ModifierCodePostalEntreprise, PanelVilleEntrep},
        {PanelVilleEntrep, false, 30, RecupererVilleEntreprise, ModifierVilleEntreprise, nullptr},
        {PanelNomMaitreStage, true, 20, RecupererNomMaitreDeStage, ModifierNomMaitreDeStage, PanelPrenomMaitreStage},
        {PanelPrenomMaitreStage, true, 25, RecupererPrenomsMaitreDeStage, ModifierPrenomsMaitreDeStage, PanelEMailMaitreStage},
        {PanelEMailMaitreStage, true, 50, RecupererEmailMaitreDeStage,
         [](const std::string& t) {
             // le destinataire des e-mails suit la première adresse saisie ou son effacement
             const bool avant = MaitreDeStageCourant().Email.Longueur > 0;
             // The choice starts from the stored one. It becomes true when a first address is
             // typed and false when the address is erased; replacing one address by another keeps
             // it. The previous address must be read before the new one is written.
             bool dest = MaitreDeStageCourant().DestinataireEmail != 0;
             if (!avant && !t.empty()) dest = true;
             if (avant && t.empty()) dest = false;
             ModifierDMailMaitreDeStage(dest);
             return ModifierEmailMaitreDeStage(t);
         },
         nullptr},
    };
    const Definition* d = nullptr;
    for (const Definition& c : champs)
        if (c.Panel == panel) d = &c;
    if (!d) return;
    // Called before reading and again before writing: the entry runs in between, and the current
    // record may no longer be the right one.
    auto positionner = [d] { return d->DuMaitre ? AllerAMaitre() : AllerAEntreprise(); };
    if (!positionner()) return;
    const bool nom = panel == PanelRaisonSociale || panel == PanelNomMaitreStage;
    const std::string stocke = d->Lire();
    std::string texte = stocke;
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    // An abandoned entry leaves the record and the display as they were, and does not continue to
    // the next field.
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, d->Longueur, true, nom && !stocke.empty(), false,
                             TesterToucheNavigation, touche, texte))
        return;
    // Cuts to the length given for the field, for example 20 for the supervisor's name and 10 for
    // the postcode.
    texte = texte.substr(0, size_t(d->Longueur));
    if (nom) {
        texte = SansBlancsDeTete(texte);
        // un nom tout blanc est ignoré et arrête l'enchaînement
        if (texte.empty()) {
            Rafraichir();
            return;
        }
    }
    // An unchanged text is not written and does not mark the base as modified. If the record can
    // no longer be reached, the text is dropped.
    if (texte != stocke && positionner()) {
        d->Ecrire(texte);
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    Rafraichir();
    // Any other way of ending the entry, such as a click elsewhere, stores the text but stops the
    // chain here.
    if (touche != tvRetour && touche != tvTabulationAvant) return;
    // The field after the e-mail is a mask, not a panel, so it cannot be in the Suivant column and
    // takes the focus directly.
    if (panel == PanelEMailMaitreStage) {
        MaskFixeMaitreStage->setFocus();
        return;
    }
    // The next entry is queued so that it starts once this one has returned, rather than nesting
    // one entry in another. The lambda copies the panel pointer and not d, which points into an
    // array that ends with this call.
    if (TVyxPanel* suivant = d->Suivant)
        QMetaObject::invokeMethod(this, [this, suivant] { SaisirChamp(suivant); }, Qt::QueuedConnection);
}

void TFicheAffichageInfosEleveEntrep::CheckBoxEMailClick() {
    if (MiseAJour) return;
    const bool coche = CheckBoxEMail->isChecked();
    // Applies to the supervisor of each selected pupil, not only to the one displayed. Pupils
    // without a supervisor are passed over, and a shared supervisor simply receives the same value
    // again.
    for (uint32_t e : Eleves()) {
        TPositionSauvee garde(TE_EcnAffInfosEleveEntrep());
        if (StockageAllerAuRecord(TE_EcnAffInfosEleveEntrep(), e) && AllerAMaitreDeStageEleveCourant()) ModifierDMailMaitreDeStage(coche);
    }
}

void TFicheAffichageInfosEleveEntrep::CaseDestinataireClick(QCheckBox* caseACocher) {
    if (MiseAJour) return;
    const bool coche = caseACocher->isChecked();
    for (uint32_t e : Eleves()) {
        TPositionSauvee garde(TE_EcnAffInfosEleveEntrep());
        if (!StockageAllerAuRecord(TE_EcnAffInfosEleveEntrep(), e) || !AllerAMaitreDeStageEleveCourant()) continue;
        // The last branch takes any box that is neither of the first two. A new box connected to
        // this method would need its own test, or it would change the mail setting.
        if (caseACocher == CheckBoxSMSMStg) ModifierSMSAutoriseMaitreDeStage(coche);
        else if (caseACocher == CBDestinataireBulletin) ModifierDestBulletinMaitreDeStage(coche);
        else ModifierDestCourrierMaitreDeStage(coche);
    }
}

void TFicheAffichageInfosEleveEntrep::MaskExit(QLineEdit* mask) {
    // Nothing is stored while the sheet is filling itself, when the field is disabled or when the
    // first pupil has no supervisor.
    if (MiseAJour || !mask->isEnabled() || !AllerAMaitre()) return;
    // Numbers are stored in their compact form, so the comparison with the record has to be made
    // on that form and not on the spaced text of the mask.
    const std::string numero = CompacterTelephone(A_EcnAffInfosEleveEntrep(mask->text()));
    if (mask == MaskFixeMaitreStage) {
        if (numero != MaitreDeStageCourant().TelFixe.Texte()) ModifierTelFixeMaitreDeStage(numero);
        return;
    }
    if (numero != MaitreDeStageCourant().TelPort.Texte()) ModifierTelPortMaitreDeStage(numero);
    // Permission for text messages follows the mobile number: typing one turns it on, erasing it
    // turns it off. It is written only when the two disagree, and after positioning on the
    // supervisor again.
    if (AllerAMaitre() && (MaitreDeStageCourant().SMSAutorise != 0) != !numero.empty())
        ModifierSMSAutoriseMaitreDeStage(!numero.empty());
    // The box is updated here without a full refresh, so the flag is raised around it as
    // Rafraichir does.
    MiseAJour = true;
    CheckBoxSMSMStg->setChecked(!numero.empty());
    CheckBoxSMSMStg->setEnabled(!numero.empty());
    MiseAJour = false;
}

void TFicheAffichageInfosEleveEntrep::CBCiviliteMaitreDeStageChange(int index) {
    if (MiseAJour) return;
    // If an entry in place was open, the choice only ends that entry and the title is not written.
    if (TerminerChampSaisieActif(false)) return;
    const std::vector<uint32_t> civilites = CivilitesParLibelle();
    // The position in the list is used as an index into CivilitesParLibelle, so the combo box must
    // be filled in that same order. An index out of range writes nothing.
    if (index >= 0 && size_t(index) < civilites.size() && AllerAMaitre()) ModifierCiviliteMaitreDeStage(civilites[size_t(index)]);
    Rafraichir();
}

void TFicheAffichageInfosEleveEntrep::OvcAttachedBtnCBMaitreStageClick() {
    if (!EnModification()) return;
    if (uint32_t civilite = 0; DialoguesEcrans.ChoisirCivilite(nullptr, civilite)) {
        if (AllerAMaitre() && ModifierCiviliteMaitreDeStage(civilite)) FichierBaseDonnees.MarquerBaseModifiee();
    }
    // Done after a cancelled dialog too, which refills the list of titles from the base.
    Rafraichir();
}

void TFicheAffichageInfosEleveEntrep::VyxPanelIdentifiantMouseUp() {
    if (!AllerAMaitre()) return;
    std::string texte = TLogin::Decoder(MaitreDeStageCourant().LoginCrypte.Texte());
    // Taken before a proposal is generated. An identifier proposed and accepted as it stands
    // therefore differs from the empty stored one and is written.
    const std::string stocke = texte;
    if (texte.empty()) {
        // un identifiant qu'aucun maître n'a encore
        for (int essai = 0; essai < 1000; ++essai) {
            // The code is drawn in its stored form, the one the duplicate check expects, and
            // decoded only for display. After 1000 draws already in use, the field opens empty.
            const std::string code = CalculerLoginAleatoire();
            if (!LoginMaitreDeStageExiste(code)) {
                texte = TLogin::Decoder(code);
                break;
            }
        }
    }
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, VyxPanelIdentifiant->Width(), VyxPanelIdentifiant->Height());
    if (!SaisirDansRectangle(VyxPanelIdentifiant, TTypeDonnee::tdChaine, r, 32, true, true, false, TesterToucheNavigation,
                             touche, texte))
        return;
    const std::string net = Majuscules(RognerEcnAffInfosEleveEntrep(texte));
    // The length is measured after the spaces at both ends are removed: " abcd " counts as 4 and
    // is refused, leaving the record unchanged.
    if (net.size() < 5) {
        MessageEcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("TvlProfesseurLoginTropPetit"));
        QApplication::beep();
        Rafraichir();
        return;
    }
    if (net != stocke && AllerAMaitre()) {
        // The setter refuses an identifier it cannot accept, and the message then says it already
        // exists. The refresh at the end brings the stored one back on screen.
        if (ModifierLoginMaitreDeStage(net)) FichierBaseDonnees.MarquerBaseModifiee();
        else {
            MessageEcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("TvlProfesseurLoginDejaExistant"));
            QApplication::beep();
        }
    }
    Rafraichir();
}

void TFicheAffichageInfosEleveEntrep::VyxPanelMotDePasseMouseUp() {
    if (!AllerAMaitre()) return;
    // A masked password is not decoded: the entry opens empty and the user has to type a whole new
    // one.
    const bool masque = MaitreDeStageCourant().MotDePasseMasque != 0;
    std::string depart;
    bool genere = false;
    if (!masque) {
        depart = TMotDePasse::Decoder(MaitreDeStageCourant().MotDePasse.Texte());
        if (depart.empty()) {
            depart = GenererMotDePasseAleatoire();
            // Remembers that the text proposed is new. If the user keeps it, it equals depart, and
            // without this flag it would not be stored.
            genere = true;
        }
    }
    std::string texte = depart;
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, VyxPanelMotDePasse->Width(), VyxPanelMotDePasse->Height());
    if (!SaisirDansRectangle(VyxPanelMotDePasse, TTypeDonnee::tdChaine, r, 12, true, true, false, TesterToucheNavigation,
                             touche, texte))
        return;
    std::string net;
    for (char c : texte)
        if (c != ' ') net += c;
    if (net.size() < 6) {
        MessageEcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnResponsableMotDePasseTropCours"));
        Rafraichir();
        return;
    }
    net = Majuscules(net);
    // The comparison is made in capitals, as the password is stored. For a masked password depart
    // is empty, so any accepted text counts as a change.
    if ((net != depart || genere) && AllerAMaitre()) {
        // The coded text is cut to 16 characters before it is stored. A refusal by the setter
        // shows the message for a password already in use and leaves the base unmarked.
        if (ModifierMotDePasseMaitreDeStage(TMotDePasse::Coder(net, "").substr(0, 16))) FichierBaseDonnees.MarquerBaseModifiee();
        else MessageEcnAffInfosEleveEntrep(TexteEcnAffInfosEleveEntrep("EcnAffInfosEleveRespMotDePasseDejaExistant"));
    }
    Rafraichir();
}

// ---- Ancrage -------------------------------------------------------------------------------------------

TFicheAffichageInfosEleveEntrep* FicheAffichageInfosEleveEntrep() { return ecranInfosEleveEntrep.FicheAffichee(); }
bool InfosEleveEntrepAncree() { return ecranInfosEleveEntrep.Affichee(); }

void DisposerInfosEleveEntrep(QWidget* hote) { ecranInfosEleveEntrep.Afficher(hote); }

void RetirerInfosEleveEntrep() { ecranInfosEleveEntrep.Retirer(); }

void RafraichirInfosEleveEntrep() {
    // Does nothing when the sheet is not docked, so it can be called whatever the current tab is.
    if (TFicheAffichageInfosEleveEntrep* f = ecranInfosEleveEntrep.FicheAffichee()) f->Rafraichir();
}

void FinaliserInfosEleveEntrep() {
    // le panneau revient à sa fiche avant qu'elle ne parte
    ecranInfosEleveEntrep.Finaliser();
}

} // namespace tvl
