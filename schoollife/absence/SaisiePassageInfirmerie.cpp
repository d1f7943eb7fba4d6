/*
 * Runs the modal dialog that corrects or deletes one infirmary visit. SaisirPassageInfirmerie
 * copies the visit into a new form, shows it, then applies the differences or deletes the record.
 * Within the form, the departure entry leads to the return entry and then to the companion list,
 * and SaisirHeure hands each typed time to an Accepter method that checks it before it enters the
 * working copy. The visit is written after ShowModal returns, so a cancelled dialog leaves it as
 * it was. The dialogueOuvert flag, shared by the form and the calling function, turns away a
 * second call while one runs.
 */
#include "schoollife/absence/SaisiePassageInfirmerie.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/LiensCoquille.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"

namespace tvl {

TFicheSaisiePassageInfirmerie* FicheSaisiePassageInfirmerie = nullptr;

namespace {

constexpr vcl::TColor kCouleurFond = 0x00E1FFFF; // RGB(255, 255, 225)
// Index of the pupils table whose positions give the order of the companions in
// RemplirAccompagnateurs.
constexpr int kIndexNomsEleves = 2;
// True from the creation of the form until it closes, is destroyed or its call ends. The time
// entry and ShowModal both run message loops, so a second call could otherwise arrive while the
// first is still waiting.
bool dialogueOuvert = false;

// Instants compared to the minute: a time typed is whole minutes, a stored one may carry noise.
int64_t EnMinutes(double instant) { return std::llround(instant * 1440.0); }

// An instant of 0 means no time and gives an empty box, not 00:00.
std::string TexteHeure(double instant) { return instant == 0 ? std::string() : FormaterDateHeure("hh:nn", instant); }

// The picture field hands its text back without the blanks at its ends: they are put back around
// the separator so that the time check sees the five places it was typed in.
std::string CinqPlaces(const std::string& saisie) {
    // Text without a separator is returned untouched and left to the time check. Otherwise the
    // hour is padded on the left and the minutes on the right: "7:3" becomes " 7:3 ".
    const size_t s = saisie.find(':');
    if (s == std::string::npos) return saisie;
    std::string h = saisie.substr(0, s), m = saisie.substr(s + 1);
    if (h.size() < 2) h.insert(0, 2 - h.size(), ' ');
    if (m.size() < 2) m.append(2 - m.size(), ' ');
    return h + ":" + m;
}

// A blank place counts as the digit 0, which is why the side of the padding matters: " 7:3 " reads
// as 07:30, not 07:03. The caller must have checked the text first, since any other character
// would give a meaningless number.
int Chiffre(char c) { return c == ' ' ? 0 : c - '0'; }

// The time of day typed, as a fraction of a day; false when the text is no time.
bool LireHeure(const std::string& saisie, double& heure) {
    // The fixed five places let the digits be picked by index: 0 and 1 for the hour, 3 and 4 for
    // the minutes, with the separator at 2. The output is written only once the check has passed.
    std::string t = CinqPlaces(saisie);
    if (!TCustomTime::ValiderSaisieHeure(t, ':')) return false;
    heure = EncoderHeure(Chiffre(t[0]) * 10 + Chiffre(t[1]), Chiffre(t[3]) * 10 + Chiffre(t[4]), 0, 0);
    return true;
}

// The untouched picture holds just blanks and its separator, so both characters are skipped when
// looking for something typed.
bool SaisieVide(const std::string& saisie) { return saisie.find_first_not_of(" :") == std::string::npos; }

void Informer(const std::string& cle) { AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK); }

// The name is cut at 27 characters and the whole label at 52, which leaves at least 23 for the
// first name after the two blanks. An unreadable pupil gives an empty label, but
// RemplirAccompagnateurs still adds the entry, so the list keeps its match with Accompagnateurs.
std::string LibelleAccompagnateur(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return {};
    return (e->Nom.Texte().substr(0, 27) + "  " + e->Prenom.Texte()).substr(0, 52);
}

// Panels aligned at the top stack in the order of their tops.
TVyxPanel* Panneau(QWidget* parent, const char* nom, vcl::TAlign align, int top, int hauteur) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetColor(kCouleurFond);
    p->SetBounds(0, top, 300, hauteur);
    p->SetAlign(align);
    return p;
}

// A white box with a single border showing a time; a click opens the time entry over it.
TVyxPanel* BoiteHeure(QWidget* parent, const char* nom, int top) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBorderStyle(vcl::TBorderStyle::bsSingle);
    p->SetColor(vcl::clWhite);
    p->SetBounds(130, top, 60, 21);
    return p;
}

} // namespace

TFicheSaisiePassageInfirmerie::TFicheSaisiePassageInfirmerie(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSaisiePassageInfirmerie");
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    SetBounds(0, 0, 340, 232);

    PanelFond = vcl::Child<TVyxPanel>(this, "PanelFond");
    PanelFond->SetAlign(vcl::TAlign::alClient);
    PanelFond->SetBorderWidth(3);
    PanelFond->SetBevelOuter(TBevelCut::bvRaised);
    PanelFond->SetBevelInner(TBevelCut::bvLowered);
    PanelFond->SetBevelOuterLightColor(vcl::clBlack);
    PanelFond->SetBevelOuterShadowColor(vcl::clBlack);
    PanelFond->SetBevelInnerLightColor(vcl::clBlack);
    PanelFond->SetBevelInnerShadowColor(vcl::clBlack);

    // The tops of the panels follow from their heights: the title takes 0 to 26, the list panel 26
    // to 114 (26 + 88), and the comment starts at 114. Changing a height means moving the tops
    // below it.
    PanelTitre = Panneau(PanelFond, "PanelTitre", vcl::TAlign::alTop, 0, 26);
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->CoupeALaFin = true;

    PanelListe = Panneau(PanelFond, "PanelListe", vcl::TAlign::alTop, 26, 88);
    LabelHeureDepart = vcl::Child<vcl::TLabel>(PanelListe, "LabelHeureDepart");
    LabelHeureDepart->SetBounds(10, 7, 118, 16);
    LabelHeureRetour = vcl::Child<vcl::TLabel>(PanelListe, "LabelHeureRetour");
    LabelHeureRetour->SetBounds(10, 35, 118, 16);
    LabelAccompagnateur = vcl::Child<vcl::TLabel>(PanelListe, "LabelAccompagnateur");
    LabelAccompagnateur->SetBounds(10, 63, 118, 16);
    PanelHeureDepart = BoiteHeure(PanelListe, "PanelHeureDepart", 4);
    PanelHeureRetour = BoiteHeure(PanelListe, "PanelHeureRetour", 32);
    CBAccompagnateur = vcl::Child<vcl::TControlT<QComboBox>>(PanelListe, "CBAccompagnateur");
    CBAccompagnateur->SetBounds(130, 60, 190, 22);

    PanelCommentaire = Panneau(PanelFond, "PanelCommentaire", vcl::TAlign::alTop, 114, 70);
    Label1 = vcl::Child<vcl::TLabel>(PanelCommentaire, "Label1");
    Label1->SetBounds(4, 2, 200, 16);
    EditCommentaire = new TTexteRicheCorrige(PanelCommentaire);
    EditCommentaire->setObjectName("EditCommentaire");
    EditCommentaire->SetBounds(10, 20, 310, 46);

    PanelFermer = Panneau(PanelFond, "PanelFermer", vcl::TAlign::alBottom, 190, 38);
    BtnSupprimer = vcl::Child<vcl::TButton>(PanelFermer, "BtnSupprimer");
    BtnSupprimer->SetBounds(10, 6, 90, 26);
    BtnAnnuler = new TBoutonDialogue(PanelFermer, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetBounds(136, 6, 90, 26);
    BtnValider = vcl::Child<vcl::TButton>(PanelFermer, "BtnValider");
    BtnValider->SetBounds(232, 6, 90, 26);
    // With auto-default off, Enter does not press one of these buttons through Qt's default-button
    // handling. The key handlers connected below decide when Enter validates.
    for (QPushButton* b : {static_cast<QPushButton*>(BtnSupprimer), static_cast<QPushButton*>(BtnAnnuler),
                           static_cast<QPushButton*>(BtnValider)})
        b->setAutoDefault(false);

    // A click on either box opens its time entry; the box itself is just a display of the accepted
    // time.
    PanelHeureDepart->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { PanelHeureDepartMouseUp(); };
    PanelHeureRetour->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { PanelHeureRetourMouseUp(); };
    CBAccompagnateur->OnKeyDown = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState) { CBAccompagnateurKeyDown(key); };
    CBAccompagnateur->OnKeyUp = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState) { CBAccompagnateurKeyUp(key); };
    BtnValider->OnKeyUp = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState) { BtnValiderKeyUp(key); };
    // A time typed and not yet ended by a key is taken by Valider, as Enter would: the button takes
    // no focus from the click, so the entry is still open and ends validated before the dialog does.
    BtnValider->setFocusPolicy(Qt::TabFocus);
    // With an entry open, the click does not close the dialog itself: it raises
    // validerApresSaisie_ and ends the entry. Control then returns to SaisirHeure, which is still
    // waiting on that entry, and SaisirHeure closes the dialog if the time is accepted.
    BtnValider->OnClick = [this](vcl::TObject*) {
        if (TesterChampSaisieActif()) {
            validerApresSaisie_ = true;
            TerminerChampSaisieActif(false);
            return;
        }
        SetModalResult(vcl::mrOk);
    };
    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    // The "no" result stands for deletion; SaisirPassageInfirmerie deletes the visit after the
    // dialog has closed.
    BtnSupprimer->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrNo); };
    OnPaint = [this](vcl::TObject*) { FormPaint(); };
    // the background panel covers the form, which may then never be painted itself
    OnShow = [this](vcl::TObject*) { FormPaint(); };
    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) { FormClose(); };
    // Comes last because FormCreate sets captions and colours on the controls created above.
    FormCreate();
}

TFicheSaisiePassageInfirmerie::~TFicheSaisiePassageInfirmerie() { FormDestroy(); }

void TFicheSaisiePassageInfirmerie::FormCreate() {
    PanelFond->SetColor(kCouleurFond);
    SetCaption("");
    LabelHeureDepart->SetCaption(TraduireCle("EcnSaisiePassageInfirmerieHeureDepart"));
    LabelHeureRetour->SetCaption(TraduireCle("EcnSaisiePassageInfirmerieHeureRetour"));
    LabelAccompagnateur->SetCaption(TraduireCle("EcnSaisiePassageInfirmerieAccompagnateur"));
    Label1->SetCaption(TraduireCle("EcnSaisiePassageInfirmerieCommentaire"));
    BtnValider->SetCaption(TraduireCle("EcnSaisiePassageInfirmerieValider"));
    BtnAnnuler->SetCaption(TraduireCle("EcnSaisiePassageInfirmerieAnnuler"));
    BtnSupprimer->SetCaption(TraduireCle("EcnSaisiePassageInfirmerieSupprimer"));
}

void TFicheSaisiePassageInfirmerie::FormDestroy() { dialogueOuvert = false; }

void TFicheSaisiePassageInfirmerie::FormClose() { dialogueOuvert = false; }

// The dialog starts with the departure ready to type: its first painting opens the entry, once
// the painting is over (the entry turns a message loop of its own).
void TFicheSaisiePassageInfirmerie::FormPaint() {
    // Both OnPaint and OnShow lead here, possibly many times. departOuvert_ is raised before the
    // timer is set, so further calls cannot queue a second opening.
    if (departOuvert_ || TesterChampSaisieActif()) return;
    departOuvert_ = true;
    // The form is the timer's context object, so Qt drops the call if the form is destroyed first.
    // The conditions are tested again when it runs, as the form may have been hidden or a box
    // clicked in the meantime.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !TesterChampSaisieActif()) PanelHeureDepartMouseUp();
    });
}

namespace {

// The time entry over a box; false when it was abandoned.
bool SaisirHeureSurBoite(TVyxPanel* boite, std::string& texte, TypeToucheDeValidation& touche) {
    // The geometry is relative to the box's parent, so the entry is opened on that parent. The
    // right and bottom edges are computed from the size because QRect::right() is one less than
    // left plus width: a box at 130 and 60 wide must end at 190, not 189.
    const QRect r = boite->geometry();
    touche = tvAucune;
    return SaisirImageDansRectangle(boite->parentWidget(), TTypeDonnee::tdHeure,
                                    vcl::TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, "99:99", true,
                                    false, TesterToucheEntreeOuTabulation, touche, texte);
}

// Keys that move on to the next field; an entry ended in another way stays where it is.
bool ToucheEnAvant(TypeToucheDeValidation t) { return t == tvRetour || t == tvTabulationAvant; }

} // namespace

// One time entry on its box: Valider pressed during the entry closes the dialog once the time is
// accepted; Enter or Tab goes on to the next field.
bool TFicheSaisiePassageInfirmerie::SaisirHeure(TVyxPanel* boite, bool (TFicheSaisiePassageInfirmerie::*accepter)(const std::string&)) {
    // The entry starts from the time shown in the box. Texte is a local copy, so an abandoned or
    // refused entry changes neither the box nor the working copy.
    std::string texte = boite->Caption();
    TypeToucheDeValidation touche = tvAucune;
    const bool saisi = SaisirHeureSurBoite(boite, texte, touche);
    // The flag is read and cleared before the abandoned case is tested. Left raised, it would make
    // a later, unrelated entry close the dialog.
    const bool valider = std::exchange(validerApresSaisie_, false);
    if (!saisi) return false;
    const bool accepte = (this->*accepter)(texte);
    // A refused time keeps the dialog open even though Valider was pressed. The answer is false in
    // both cases, so the caller does not open the next field on a dialog that is closing or
    // showing a refused time.
    if (valider) {
        if (accepte) SetModalResult(vcl::mrOk);
        return false;
    }
    return accepte && ToucheEnAvant(touche);
}

void TFicheSaisiePassageInfirmerie::PanelHeureDepartMouseUp() {
    // One time entry at a time: a click on a box while an entry is open is ignored.
    if (TesterChampSaisieActif()) return;
    // Also raised here, so that a click coming before the first painting's timer counts as the
    // opening.
    departOuvert_ = true;
    if (SaisirHeure(PanelHeureDepart, &TFicheSaisiePassageInfirmerie::AccepterHeureDepart)) PanelHeureRetourMouseUp();
}

void TFicheSaisiePassageInfirmerie::PanelHeureRetourMouseUp() {
    if (TesterChampSaisieActif()) return;
    if (!SaisirHeure(PanelHeureRetour, &TFicheSaisiePassageInfirmerie::AccepterHeureRetour)) return;
    // Cleared before the focus moves, so that the release of the key that ended the return entry
    // finds it false. The next key pressed inside the list raises it again.
    toucheDansListe_ = false;
    CBAccompagnateur->SetFocus();
}

bool TFicheSaisiePassageInfirmerie::AccepterHeureDepart(const std::string& saisie) {
    double heure = 0;
    if (!LireHeure(saisie, heure)) {
        Informer("EcnSaisiePassageInfirmerieNonValide");
        return false;
    }
    // A typed time always falls on the day of the stored departure, as only the time of day is
    // entered.
    const double t = Jour + heure;
    // With a return, the departure must be at least one minute earlier: for a return at 10:00 the
    // latest departure is 09:59. Without one, the upper bound of the day applies and is itself
    // allowed.
    const int64_t haut = Retour != 0 ? EnMinutes(Retour) - 1 : EnMinutes(BorneHaute);
    if (EnMinutes(t) < EnMinutes(BorneBasse) || EnMinutes(t) > haut) {
        Informer("EcnSaisiePassageInfirmerieEnDehorsLimite");
        return false;
    }
    Depart = t;
    PanelHeureDepart->SetCaption(TexteHeure(t));
    return true;
}

bool TFicheSaisiePassageInfirmerie::AccepterHeureRetour(const std::string& saisie) {
    // Tested before LireHeure, where blanks would stand for zeros: clearing the box means no
    // return yet, which is a valid answer and lets the entry move on.
    if (SaisieVide(saisie)) {
        Retour = 0;
        PanelHeureRetour->SetCaption("");
        return true;
    }
    double heure = 0;
    if (!LireHeure(saisie, heure)) {
        Informer("EcnSaisiePassageInfirmerieNonValide");
        return false;
    }
    const double t = Jour + heure;
    // The return must be later than the departure by at least a minute, and may equal the upper
    // bound: with a departure at 09:00, 09:00 is refused and 09:01 accepted.
    if (EnMinutes(t) <= EnMinutes(Depart) || EnMinutes(t) > EnMinutes(BorneHaute)) {
        Informer("EcnSaisiePassageInfirmerieEnDehorsLimite");
        return false;
    }
    Retour = t;
    PanelHeureRetour->SetCaption(TexteHeure(t));
    return true;
}

// Enter validates only when it was pressed in the list: the release of the Enter that ended the
// return entry, which put the focus here, does not.
void TFicheSaisiePassageInfirmerie::CBAccompagnateurKeyDown(uint16_t&) { toucheDansListe_ = true; }

void TFicheSaisiePassageInfirmerie::CBAccompagnateurKeyUp(uint16_t& key) {
    // Goes through the button's click, so Enter and the mouse share the same path.
    if (key == vcl::VK_RETURN && toucheDansListe_) BtnValider->Click();
}

void TFicheSaisiePassageInfirmerie::BtnValiderKeyUp(uint16_t& key) {
    if (key == vcl::VK_RETURN) BtnValider->Click();
}

void TFicheSaisiePassageInfirmerie::RemplirAccompagnateurs(uint32_t classe, uint32_t groupe, uint32_t choisi) {
    // The first and last day of the school year bound the membership, so pupils who belonged to
    // the class or group during part of the year can be considered too.
    const CalendrierBase annee = LireCalendrier();
    Accompagnateurs.clear();
    if (classe != 0) {
        Accompagnateurs = ElevesDeClasseEntreDates(classe, annee.PremierJour, annee.DernierJour);
    } else if (groupe != 0 && UniteGroupes().Table()) {
        // GroupeListerElevesEntreDates takes no group number: it works on the record the groups
        // table stands on. The table is therefore moved to the group first, with its position held
        // by the guard.
        TPositionSauvee garde(UniteGroupes().Table());
        if (StockageAllerAuRecord(UniteGroupes().Table(), groupe))
            GroupeListerElevesEntreDates(Accompagnateurs, annee.PremierJour, annee.DernierJour);
    }
    // in the order of the names
    if (TTableStockage* eleves = UniteEleves().Table()) {
        // Each pupil is paired with its position in the name index, and sorting the pairs puts the
        // numbers in name order; equal positions fall back on the record number. Without a pupils
        // table the order received is kept.
        std::vector<std::pair<uint32_t, uint32_t>> rangs;
        for (uint32_t e : Accompagnateurs) rangs.push_back({StockagePositionDuRecord(eleves, e, kIndexNomsEleves), e});
        std::sort(rangs.begin(), rangs.end());
        Accompagnateurs.clear();
        for (const auto& [rang, e] : rangs) Accompagnateurs.push_back(e);
    }
    CBAccompagnateur->clear();
    CBAccompagnateur->addItem(vcl::AnsiToQString(TraduireCle("EcnSaisiePassageInfirmerieAucun")));
    // Entry 0 is "none", so the companion at index i sits at entry i + 1: the first pupil is entry
    // 1. A chosen pupil not found in the list leaves "none" selected.
    int choix = 0;
    for (size_t i = 0; i < Accompagnateurs.size(); ++i) {
        CBAccompagnateur->addItem(vcl::AnsiToQString(LibelleAccompagnateur(Accompagnateurs[i])));
        if (choisi != 0 && Accompagnateurs[i] == choisi) choix = int(i) + 1;
    }
    CBAccompagnateur->setCurrentIndex(choix);
}

namespace {

// The changes of the working copy, each through its order, in this order; the refused time
// changes are said together at the end.
void AppliquerModifications(const TFicheSaisiePassageInfirmerie& f, uint32_t passage, const PassageInfirmerie& avant) {
    TTableStockage* table = UnitePassagesInfirmerie().Table();
    // The orders act on the table's current record, and an earlier order or the dialog's message
    // loops may have moved it. The table is therefore put back on the visit before each order, and
    // the order is skipped when that fails.
    auto surLePassage = [&] { return table && StockageAllerAuRecord(table, passage); };
    const int choix = f.CBAccompagnateur->currentIndex();
    // Undoes the shift made by RemplirAccompagnateurs: entry 3 is Accompagnateurs[2]. Entry 0, or
    // no selection at all (-1), gives 0, meaning no companion.
    const uint32_t accompagnateur = choix >= 1 && size_t(choix) <= f.Accompagnateurs.size() ? f.Accompagnateurs[size_t(choix - 1)] : 0;
    const std::string commentaire = f.EditCommentaire->Texte().substr(0, kLongueurCommentairePassage);
    std::string erreur;
    auto ajouter = [&](const char* cle) { erreur += (erreur.empty() ? "" : " ") + TraduireCle(cle); };
    // Values are compared with the copy taken before the dialog, so an untouched field sends no
    // order.
    const bool departChange = !InstantsEgaux(f.Depart, avant.HeureDepart);
    const bool retourChange = !InstantsEgaux(f.Retour, avant.HeureRetour);
    // a visit moved past its stored return takes its new return first: the table lets no
    // departure go beyond the return it holds
    const bool retourDAbord = departChange && retourChange && avant.HeureRetour != 0 && f.Depart > avant.HeureRetour;
    bool retourRefuse = false;
    if (retourDAbord) retourRefuse = surLePassage() && !ModifierHeureRetourPassageInfirmerie(f.Retour);
    if (departChange && surLePassage() && !ModifierHeureDepartPassageInfirmerie(f.Depart))
        ajouter("EcnSaisiePassageInfirmeriePbModifHeureDebut");
    if (!retourDAbord && retourChange) retourRefuse = surLePassage() && !ModifierHeureRetourPassageInfirmerie(f.Retour);
    if (retourRefuse) ajouter("EcnSaisiePassageInfirmeriePbModifHeureFin");
    if (accompagnateur != avant.Accompagnateur && surLePassage()) ModifierAccompagnateurPassageInfirmerie(accompagnateur);
    if (commentaire != avant.Commentaire.Texte() && surLePassage()) ModifierCommentairePassageInfirmerie(commentaire);
    if (!erreur.empty())
        AfficherMessage(true, erreur + " " + TraduireCle("EcnSaisiePassageInfirmeriePbModif"), "", gmSimple, mbOK);
}

} // namespace

int SaisirPassageInfirmerie(int x, int y, uint32_t groupe, bool suppression1, bool suppression2, const std::string& titre,
                            uint32_t classe, double borneHaute, double borneBasse) {
    if (dialogueOuvert) return kPassageAnnule;
    TTableStockage* table = UnitePassagesInfirmerie().Table();
    // The record number is noted now because the table may stand elsewhere when the dialog closes.
    // Without a current record there is nothing to correct.
    const uint32_t passage = table ? StockageNumeroRecordCourant(table) : 0;
    if (passage == 0) return kPassageAnnule;
    // This copy fills the form and later serves as the "before" state for AppliquerModifications.
    const PassageInfirmerie visite = PassageInfirmerieCourant();

    // The form of the previous call is deleted only if it could still be taken off the list of
    // open forms.
    if (FicheSaisiePassageInfirmerie && DesinscrireFicheOuverte(FicheSaisiePassageInfirmerie)) delete FicheSaisiePassageInfirmerie;
    FicheSaisiePassageInfirmerie = new TFicheSaisiePassageInfirmerie;
    TFicheSaisiePassageInfirmerie* f = FicheSaisiePassageInfirmerie;
    // Raised after the old form is deleted, because its destructor lowers the same flag.
    dialogueOuvert = true;

    f->Depart = visite.HeureDepart;
    f->Retour = visite.HeureRetour;
    f->BtnSupprimer->setVisible(suppression1 && suppression2);
    f->PanelTitre->SetCaption(titre);
    if (x != 0 || y != 0) {
        // kept inside the main window (the screen without one)
        const vcl::TForm* principale = vcl::Application().MainForm;
        const vcl::TRect ecran = vcl::Screen().Desktop();
        const int haut = principale ? principale->y() : ecran.Top;
        const int hauteur = principale ? principale->height() : ecran.Height();
        const int largeur = principale ? principale->width() : ecran.Width();
        f->move(std::min(x, largeur - f->width()), std::min(y, haut + hauteur - f->height()));
    } else {
        f->Position = vcl::TPosition::poScreenCenter;
    }
    // Whole part of the date-time: a departure at 45000.375 (09:00) gives day 45000, to which the
    // typed times are added. The day, the bounds and the captions must be set before ShowModal, as
    // showing the form starts the departure entry that uses them.
    f->Jour = std::floor(visite.HeureDepart);
    f->BorneBasse = borneBasse;
    f->BorneHaute = borneHaute;
    f->PanelHeureDepart->SetCaption(TexteHeure(visite.HeureDepart));
    f->PanelHeureRetour->SetCaption(TexteHeure(visite.HeureRetour));
    f->RemplirAccompagnateurs(classe, groupe, visite.Accompagnateur);
    f->EditCommentaire->BrancherCorrecteur();
    // The same limit is applied again when the comment is read back in AppliquerModifications.
    f->EditCommentaire->DefinirLongueurMax(static_cast<int>(kLongueurCommentairePassage));
    f->EditCommentaire->DefinirTexte(visite.Commentaire.Texte());

    const int resultat = f->ShowModal();
    if (resultat == vcl::mrOk) {
        AppliquerModifications(*f, passage, visite);
    } else if (resultat == vcl::mrNo && table && StockageAllerAuRecord(table, passage)) {
        SupprimerPassageInfirmerie();
    }
    // The form is not deleted here but registered as an open form along with the address of its
    // pointer; the next call disposes of it.
    if (FicheSaisiePassageInfirmerie == f) InscrireFicheOuverte(f, &FicheSaisiePassageInfirmerie);
    dialogueOuvert = false;
    // The answer follows the button pressed. A result other than OK or "no" counts as cancelled.
    if (resultat == vcl::mrOk) return kPassageValide;
    return resultat == vcl::mrNo ? kPassageSupprime : kPassageAnnule;
}

void BornesJourneePassageInfirmerie(double jour, double& basse, double& haute) {
    // Slots are numbered on from one day to the next, so the day's limits are offsets from its
    // first slot. With 20 slots a day and the afternoon at offset 8, a day starting at slot 200
    // has its afternoon at 208 and its last slot at 219.
    const uint32_t premiere = ConvertirDateEnPlace(std::floor(jour));
    const uint32_t apresMidi = premiere + uint32_t(std::max(0, PremierePlaceApresMidiGrille()));
    const uint32_t derniere = premiere + uint32_t(std::max(1, PlacesParJourGrille())) - 1;
    // Each half-day is judged by its first slot. A morning not worked moves the start to the
    // afternoon's first slot, and an afternoon not worked ends the span at that same point; when
    // neither is worked, both bounds are equal and the span is empty.
    basse = ConvertirPlaceEnDateHeure(EstPlaceOuvree(premiere) ? premiere : apresMidi, false);
    haute = EstPlaceOuvree(apresMidi) ? ConvertirPlaceEnDateHeure(derniere, true) : ConvertirPlaceEnDateHeure(apresMidi, false);
}

} // namespace tvl
