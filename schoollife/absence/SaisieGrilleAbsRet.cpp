// Entry on the pupil absence grid with the mouse: drags of absences, clicks of lateness, exclusions
// and visits, whole days, the last absence's open/close button and the teacher's limits. The records
// are made by the grid model and the tables; here is when they are called, with what, and which
// checks refuse an entry first.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Patience.h"
#include "lessons/TvlGrille.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "platform/windows/CodePages.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/ServicesParcours.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

namespace {

// The grid's cursors, loaded at start-up from the cursor resources.
constexpr vcl::TCursor kCurseursSaisieAbsRet[4] = {12, 13, 14, 27};
// The reason index of the reason tables: label order.
constexpr uint32_t kIndexMotifsSaisieAbsRet = 2;

// The hook AujourdhuiPeriodes, when it is set, takes the place of the clock. The value keeps its
// time of day, so callers comparing days floor it first, while the open/close button converts it
// unfloored to find the current place.
double MaintenantSaisieAbsRet() { return AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant()); }

// The base's default lateness duration, in minutes (5 unless the settings changed it).
int32_t DureeRetardParDefautSaisieAbsRet() { return Entete.ParametreAbsences; }

// True as soon as one week is selected, so several weeks pass too. An empty selection blocks
// entry, since there is no week to write in.
bool UneSemaineSaisieAbsRet() { return !SemainesGrilleAbsence().EstVide(); }

int32_t NombreSemainesSaisieAbsRet() {
    int32_t n = 0;
    for (int32_t s = 1; s <= 52; ++s) n += SemainesGrilleAbsence().Contient(s) ? 1 : 0;
    return n;
}

// Cells know their place within a week alone; the absolute place is taken in SemaineCourante, even
// when several weeks are selected. Limits and dates tested through it therefore concern that one
// week.
uint32_t PlaceAbsolueSaisieAbsRet(int32_t placeSemaine) {
    return ConvertirPlaceSemaineEnPlace(placeSemaine, EtatAbsRet().SemaineCourante);
}

double DateSaisieAbsRet(int32_t placeSemaine) { return ConvertirPlaceEnDate(PlaceAbsolueSaisieAbsRet(placeSemaine)); }

bool ModificationSaisieAbsRet() { return AdministrationEcrans.AccesModification(); }

// The user may enter absences: the office with the right, or a teacher whose profile allows it.
bool DroitSaisieAbsRet() {
    // For a teacher the profile alone decides here and the office right is not consulted.
    // SaisieGrilleAbsRetAutorisee is stricter: it asks for modification access and the office
    // right as well.
    if (ModeEnseignant()) return AutorisationProfSaisirAbsences(ProfesseurConnecte) != 0;
    return AdministrationEcrans.AutoriseSaisieAbsences();
}

// Both arguments are translation keys, not texts. They are shown as two lines, and any answer
// other than Yes counts as a refusal.
bool ConfirmerSaisieAbsRet(const char* operation, const char* valider) {
    return AfficherMessage(true, TraduireCle(operation) + "\n" + TraduireCle(valider), "", gmConfirmation, mbOui | mbNon) ==
           vcl::mrYes;
}

void InformerSaisieAbsRet(const std::string& texte) { AfficherMessage(true, texte, "", gmInformation, mbOK); }

// The connected teacher teaches the pupil (record number) on that day.
bool ProfesseurEnseigneEleveLe(uint32_t eleve, double date) {
    // Outside teacher mode there is nothing to restrict, so the test passes before any table is
    // read. For a teacher, a zero pupil, a missing table or a record that can't be reached
    // refuses.
    if (!ModeEnseignant()) return true;
    if (eleve == 0 || !UniteEleves().Table()) return false;
    TPositionSauvee position(UniteEleves().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) return false;
    const double jour = std::floor(date);
    // The walk takes no pupil argument and relies on the pupils table's current record, hence the
    // move just before and the saved position. The same floored day given as both bounds limits
    // the search to one day.
    return EleveParcourirServices([](void*) { return ServiceEstDuProfesseur(ProfesseurConnecte); }, nullptr, jour, jour);
}

// Today or the previous open school day.
bool JourSaisissableProfesseur(double date) {
    // Both sides are whole days, so the equality holds whatever the hour. Closed days in between
    // are refused: on a Monday after a closed weekend, Friday passes and Sunday does not.
    // PlaceAccessibleProfesseur, by contrast, accepts the whole span.
    const double jour = std::floor(date), aujourdhui = std::floor(MaintenantSaisieAbsRet());
    return jour == aujourdhui || jour == DonnerDernierJourTravaille(0);
}

// Each shown pupil made the pupils table's current one in turn; the cursor is kept.
template <class F>
void PourChaqueEleveAffiche(F f) {
    // A pupil whose record can't be reached is skipped without a message, so a callback that
    // gathers a result must cope with never being called.
    if (!UniteEleves().Table()) return;
    TPositionSauvee position(UniteEleves().Table());
    for (uint32_t eleve : ElevesGrilleAbsence())
        if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) f(eleve);
}

// The shown pupils as the set the exclusion and visit toggles take.
class ElevesAffichesSaisieAbsRet {
public:
    ElevesAffichesSaisieAbsRet() {
        // The set is initialised before the first addition and released by the destructor, so its
        // life is exactly that of this object.
        LongSetInitialiser(ensemble_);
        for (uint32_t e : ElevesGrilleAbsence()) LongSetAjouter(e, ensemble_);
    }
    ~ElevesAffichesSaisieAbsRet() { LongSetLiberer(ensemble_); }
    // A copy would hold the same set and release it a second time, hence no copying or assignment.
    ElevesAffichesSaisieAbsRet(const ElevesAffichesSaisieAbsRet&) = delete;
    ElevesAffichesSaisieAbsRet& operator=(const ElevesAffichesSaisieAbsRet&) = delete;
    // The reference is valid as long as the object. Used on a temporary inside a call's arguments,
    // it lasts until that call returns, which is how BasculerPlace uses it.
    const LongSet& Ensemble() const { return ensemble_; }

private:
    LongSet ensemble_{};
};

// The reasons of an entry kind in the combo's order (item i is entry i - 1).
std::vector<uint32_t> MotifsDuGenreSaisieAbsRet(uint8_t genre) {
    // An unavailable table gives an empty list, which leaves the combo with its "not yet known"
    // item alone.
    std::vector<uint32_t> motifs;
    TTableStockage* table = genre == kSaisieAbsence ? UniteMotifsAbsence().Table()
                            : genre == kSaisieRetard ? UniteMotifsRetard().Table()
                                                     : UniteObjetsDossier().Table();
    if (!table) return motifs;
    // Objects are counted and reached by rank within category 0, and each step moves the table's
    // current record, so the position is saved around the loop. A rank that can't be reached is
    // left out.
    if (genre == kSaisieExclusion) {
        TPositionSauvee position(table);
        const uint32_t n = ObjetsDossierCompter(0);
        for (uint32_t i = 1; i <= n; ++i)
            if (ObjetsDossierAllerAuNieme(i, 0)) motifs.push_back(StockageNumeroRecordCourant(table));
        return motifs;
    }
    // Absence and lateness reasons are read by position in the label index. A zero record number
    // is dropped, so zero can keep meaning "no reason" everywhere else.
    const uint32_t n = StockageNombreRecords(table);
    for (uint32_t i = 1; i <= n; ++i)
        if (const uint32_t m = StockageRecordALaPosition(table, i, kIndexMotifsSaisieAbsRet)) motifs.push_back(m);
    return motifs;
}

// The combo asks the form for each item's painting.
class DelegueMotifsSaisieAbsRet : public QStyledItemDelegate {
public:
    // The form is borrowed, not owned: it must outlive the delegate, which calls back into it at
    // each painting.
    DelegueMotifsSaisieAbsRet(TFicheGrilleAbsRet* fiche, QObject* parent) : QStyledItemDelegate(parent), fiche_(fiche) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The canvas borrows Qt's painter between Attach and End, so End must come before this
        // method returns the painter to the combo. The model row is passed as is: row 0 is the
        // "not yet known" item.
        vcl::TCanvas c;
        c.Attach(p);
        fiche_->ComboMotifsAbsenceDrawItem(c, i.row(), vcl::TRect::From(o.rect), (o.state & QStyle::State_Selected) != 0);
        c.End();
    }

private:
    TFicheGrilleAbsRet* fiche_;
};

// Escape in the combo gives the focus back to the main window.
class ToucheMotifsSaisieAbsRet : public QObject {
public:
    ToucheMotifsSaisieAbsRet(TFicheGrilleAbsRet* fiche, QObject* parent) : QObject(parent), fiche_(fiche) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape) {
                // ComboKeyPress clears the character once it has dealt with it. Returning true
                // then stops the event here, so the combo does not handle Escape as well.
                char touche = 27;
                fiche_->ComboKeyPress(touche);
                return touche == 0;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFicheGrilleAbsRet* fiche_;
};

} // namespace

// ---- Places and checks

int32_t TFicheGrilleAbsRet::PlaceSemaineDeCellule(TCoordonneeGrille cellule) const {
    // Columns are days and rows are places of the day. With 10 places a day, column 2 and row 3
    // give 2 * 10 + 3 = 23. The result -1 means outside the grid, and callers test for it before
    // converting to a date.
    const int32_t ppj = PlacesParJourGrille();
    if (cellule.X < 0 || cellule.Y < 0 || cellule.Y >= ppj) return -1;
    return cellule.X * ppj + cellule.Y;
}

// A public holiday belongs to one precise week, so it is tested when exactly one week is selected.
// With several weeks the same cell may be a holiday in one and open in another, and the cell stays
// enterable; a closed half-day is refused in either case.
bool TFicheGrilleAbsRet::PlaceSaisissable(int32_t placeSemaine) const {
    if (EstDemiJourneeNonOuvree(placeSemaine)) return false;
    return NombreSemainesSaisieAbsRet() != 1 || !EstJourFeriePlaceSemaine(placeSemaine, EtatAbsRet().SemaineCourante);
}

// The span is half-open, from the first place of the last open day up to, but not including, the
// first place of tomorrow. If these are 40 and 60, places 40 to 59 pass and 60 is refused. A bound
// that can't be converted to a place refuses the cell.
bool TFicheGrilleAbsRet::PlaceAccessibleProfesseur(int32_t placeSemaine) const {
    if (!ModeEnseignant()) return true;
    const double aujourdhui = std::floor(MaintenantSaisieAbsRet());
    const uint32_t place = PlaceAbsolueSaisieAbsRet(placeSemaine);
    uint32_t debut = 0, fin = 0;
    if (!EssayerConvertirDateEnPlace(DonnerDernierJourTravaille(0), debut) || !EssayerConvertirDateEnPlace(aujourdhui + 1, fin))
        return false;
    return place >= debut && place < fin;
}

// The absences table's current record is judged, so the caller chooses the absence by positioning
// the table; without a current record a teacher is refused. Unlike a lateness, an absence is a
// span, so its two ends are compared with the permitted days, and the teaching link is tested on
// the day it begins.
bool TFicheGrilleAbsRet::ProfesseurPeutModifierAbsence() const {
    if (!ModeEnseignant()) return true;
    if (!UniteAbsences().Table() || StockageNumeroRecordCourant(UniteAbsences().Table()) == 0) return false;
    const Absence a = AbsenceCourante();
    const double debut = ConvertirPlaceEnDate(a.PlaceDebut);
    const double fin = ConvertirPlaceEnDate(AbsenceDonnerPlaceFin());
    return std::floor(MaintenantSaisieAbsRet()) >= debut && fin >= DonnerDernierJourTravaille(0) &&
           ProfesseurEnseigneEleveLe(a.Eleve, debut);
}

// A lateness has a single place, so its day must itself be today or the last open day, and the
// teacher must teach the pupil then. It works on the lateness table's current record.
bool TFicheGrilleAbsRet::ProfesseurPeutModifierRetard() const {
    if (!ModeEnseignant()) return true;
    if (!UniteRetards().Table() || StockageNumeroRecordCourant(UniteRetards().Table()) == 0) return false;
    const Retard r = RetardCourant();
    const double jour = ConvertirPlaceEnDate(r.Place);
    return JourSaisissableProfesseur(jour) && ProfesseurEnseigneEleveLe(r.Eleve, jour);
}

// No limit on age applies here: the teacher may touch the current exclusion when he teaches the
// pupil on its day, however long ago that was.
bool TFicheGrilleAbsRet::ProfesseurPeutModifierExclusion() const {
    if (!ModeEnseignant()) return true;
    if (!UnitePunitions().Table() || StockageNumeroRecordCourant(UnitePunitions().Table()) == 0) return false;
    const Punition p = PunitionCourante();
    return ProfesseurEnseigneEleveLe(p.Eleve, ConvertirPlaceEnDate(p.PlaceExclusion));
}

// The visit stores a date and time rather than a place, so no conversion is needed; the helper
// floors it to the day.
bool TFicheGrilleAbsRet::ProfesseurPeutModifierPassage() const {
    if (!ModeEnseignant()) return true;
    if (!UnitePassagesInfirmerie().Table() || StockageNumeroRecordCourant(UnitePassagesInfirmerie().Table()) == 0) return false;
    const PassageInfirmerie v = PassageInfirmerieCourant();
    return ProfesseurEnseigneEleveLe(v.Eleve, v.HeureDepart);
}

// False has one meaning: the single pupil shown was not in the selected class or group on that
// date. Whenever the question can't be asked (several pupils, another kind of view, an unreachable
// record) the answer is true and entry goes on.
bool TFicheGrilleAbsRet::EleveDansClasseOuGroupeALaDate(double date) const {
    const auto& eleves = ElevesGrilleAbsence();
    if (eleves.size() != 1) return true;
    const int genre = GenreSelectionCourante();
    if (genre != kVueRessourceClasses && genre != kVueRessourceGroupes) return true;
    const TSelectionRessource& selection = SelectionRessources.Courante();
    // Membership is tested against the first selected resource, so it makes sense with exactly one
    // selected. With at most one class extracted the test is skipped.
    if (selection.Nombre() != 1 || ClassesCompterExtraites() <= 1) return true;
    if (!UniteEleves().Table()) return true;
    TPositionSauvee position(UniteEleves().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleves.front())) return true;
    return genre == kVueRessourceClasses ? EleveEstDansClasseALaDate(selection.Premier(), date)
                                         : EleveEstDansGroupeALaDate(selection.Premier(), date);
}

// Mind the direction: true means the entry is refused. One pupil whose open absence ends before
// the place is enough to refuse it for the whole selection, and each such pupil brings up its own
// message. Without an absences table nothing is refused.
bool TFicheGrilleAbsRet::VerifierSaisieApresAbsenceOuverte(int32_t place) {
    bool refusee = false;
    if (!UniteAbsences().Table()) return false;
    // The end place is read from the absences table's current record, which the search for each
    // pupil's open absence may move. Both this position and the pupils' one are restored on
    // leaving.
    TPositionSauvee absences(UniteAbsences().Table());
    PourChaqueEleveAffiche([&](uint32_t) {
        if (!EleveAbsenceOuverte()) return;
        // A place up to and including the end of the open absence is accepted, so that absence can
        // still be changed. If it ends at place 120, 120 passes and 121 is refused.
        if (uint32_t(place) <= AbsenceDonnerPlaceFin()) return;
        InformerSaisieAbsRet(TraduireCle("EcnAffGrilleAbsRetEleveImpossibleSaisir"));
        refusee = true;
    });
    return refusee;
}

// ---- Entry kind and reason

void TFicheGrilleAbsRet::RBChoixDeSaisieClick(QRadioButton* bouton) {
    ListeTotaliteAbsRet->Show();
    ListeAbsRet->Show();
    ComboMotifsAbsence->show();
    ComboMotifsAbsence->setEnabled(true);
    // A button that is none of the three tested, a null one included, selects absences.
    const uint8_t genre = bouton == RBRetard ? kSaisieRetard : bouton == RBExclusion ? kSaisieExclusion
                          : bouton == RBInfirmerie                                  ? kSaisieInfirmerie
                                                                                    : kSaisieAbsence;
    // The kind must be stored before the combo is filled, because RemplirComboMotifsAbsence and
    // the labels read it from the shared state rather than from an argument.
    EtatAbsRet().GenreSaisie = genre;
    if (genre == kSaisieInfirmerie) ComboMotifsAbsence->hide();
    else RemplirComboMotifsAbsence();
    if (GrilleAbsRet) {
        // The kind serves as index in the cursor table, so the two orders must stay matched. A "no
        // drop" cursor already set is kept, and a user without the right gets it whatever the
        // kind.
        if (GrilleAbsRet->GrilleCursor() != vcl::crNoDrop) GrilleAbsRet->SetGrilleCursor(kCurseursSaisieAbsRet[genre]);
        if (!DroitSaisieAbsRet()) GrilleAbsRet->SetGrilleCursor(vcl::crNoDrop);
    }
    // A click handled during a refresh changes the state and the combo but doesn't start another
    // refresh inside the first.
    if (!EtatAbsRet().Actualisation) ActualiserGrilleAbsRet(false);
}

void TFicheGrilleAbsRet::RemplirComboMotifsAbsence() {
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    if (genre == kSaisieInfirmerie) return;
    // The earlier value is put back at the end rather than false, because the combo may be filled
    // during a refresh that still needs the flag. While it is set, ComboMotifsAbsenceClick returns
    // at once, so rebuilding the items can't overwrite the chosen reason.
    const bool avant = EtatAbsRet().Actualisation;
    EtatAbsRet().Actualisation = true;
    ComboMotifsAbsence->hide();
    ComboMotifsAbsence->clear();
    // MotifsCombo runs parallel to the items, shifted by the "not yet known" item added first.
    // Drawing and choosing both rely on that shift, so the list and the combo must be rebuilt
    // together.
    MotifsCombo = MotifsDuGenreSaisieAbsRet(genre);
    ComboMotifsAbsence->addItem(win::ToQString(TraduireCle("EcnAffGrilleAbsRetEleveMotifNonEncoreConnu")));
    for (uint32_t m : MotifsCombo) ComboMotifsAbsence->addItem(win::ToQString(LibelleMotifCombo(m)));
    // the current reason when it is still there (an exclusion's object also of the behaviour category)
    uint32_t courant = 0;
    // A negative stored choice means no reason picked so far and is brought to 0, which selects
    // the first item.
    if (genre == kSaisieAbsence) courant = MotifAbsenceChoisiGrille() > 0 ? uint32_t(MotifAbsenceChoisiGrille()) : 0;
    else if (genre == kSaisieRetard) courant = MotifRetardChoisiGrille() > 0 ? uint32_t(MotifRetardChoisiGrille()) : 0;
    else courant = EtatAbsRet().ObjetExclusionCourant;
    const auto trouve = std::find(MotifsCombo.begin(), MotifsCombo.end(), courant);
    if (courant != 0 && trouve == MotifsCombo.end() && genre == kSaisieExclusion) EtatAbsRet().ObjetExclusionCourant = 0;
    // The position found is moved by one for the leading item: with reasons 7, 12 and 9 and 12 as
    // current, the position is 1 and item 2 is selected.
    ComboMotifsAbsence->setCurrentIndex(courant != 0 && trouve != MotifsCombo.end() ? int(trouve - MotifsCombo.begin()) + 1 : 0);
    const bool consultation = AdministrationEcrans.AccesConsultation();
    bool visible = false;
    // Exclusions follow the rights on punishments and sanctions, either one being enough, and a
    // teacher passes without them. The other kinds follow the right to enter absences.
    // Consultation hides the combo in both cases.
    if (genre == kSaisieExclusion)
        visible = !consultation && (ModeEnseignant() || AdministrationEcrans.AutoriseSaisiePunition() ||
                                    AdministrationEcrans.AutoriseSaisieSanction());
    else
        visible = !consultation && DroitSaisieAbsRet();
    ComboMotifsAbsence->setVisible(visible);
    EtatAbsRet().Actualisation = avant;
}

// The record is read from the table of the current kind, so a number from another kind's list
// would give a wrong label. A reason that no longer exists gives an empty text; an object has no
// code and gets a leading space instead.
std::string TFicheGrilleAbsRet::LibelleMotifCombo(uint32_t motif) const {
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    if (genre == kSaisieAbsence) {
        if (const auto r = LireEnregistrement<MotifAbsence>(motif)) return r->Code.Texte() + " " + r->Libelle.Texte();
    } else if (genre == kSaisieRetard) {
        if (const auto r = LireEnregistrement<MotifRetard>(motif)) return r->Code.Texte() + " " + r->Libelle.Texte();
    } else if (const auto r = LireEnregistrement<ObjetDossier>(motif)) {
        return " " + r->Libelle.Texte();
    }
    return {};
}

void TFicheGrilleAbsRet::ComboMotifsAbsenceDrawItem(vcl::TCanvas& c, int indice, const vcl::TRect& r, bool) {
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    c.Brush.Color = vcl::clWhite;
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    const std::string aucun = TraduireCle("EcnAffGrilleAbsRetEleveMotifNonEncoreConnu");
    if (genre == kSaisieExclusion) {
        // The index is checked against both ends, since painting may be asked for item 0 or for a
        // row beyond the list. Both fall back to the "not yet known" text.
        const std::string texte = indice <= 0 || size_t(indice) > MotifsCombo.size() ? " " + aucun
                                                                                   : LibelleMotifCombo(MotifsCombo[size_t(indice - 1)]);
        c.TextRect(r, r.Left, r.Top, texte);
        return;
    }
    if (indice <= 0 || size_t(indice) > MotifsCombo.size()) {
        c.TextRect(r, r.Left + 2, r.Top, aucun);
        return;
    }
    const uint32_t motif = MotifsCombo[size_t(indice - 1)];
    // White stands if the record can't be read, so a missing reason shows as a blank row.
    uint32_t couleur = vcl::clWhite;
    std::string texte;
    if (genre == kSaisieAbsence) {
        if (const auto m = LireEnregistrement<MotifAbsence>(motif)) couleur = m->Couleur, texte = m->Code.Texte() + " " + m->Libelle.Texte();
    } else if (const auto m = LireEnregistrement<MotifRetard>(motif)) {
        couleur = m->Couleur, texte = m->Code.Texte() + " " + m->Libelle.Texte();
    }
    // The cut is made on the text's bytes, code and space included, to 31 at most.
    if (texte.size() > 31) texte.resize(31);
    // The colour takes a tenth of the width. In an item 200 wide starting at 0, the strip covers 0
    // to 20 and the text runs from 24 to 180.
    const int largeur = (r.Right - r.Left) / 10;
    c.Brush.Color = couleur;
    c.FillRect(vcl::Rect(r.Left, r.Top, r.Left + largeur, r.Bottom));
    c.Brush.Color = vcl::clWhite;
    // The maximum keeps the right edge from falling left of the text's start in a very narrow
    // item; the rectangle is then empty instead of reversed.
    c.TextRect(vcl::Rect(r.Left + largeur + 4, r.Top, std::max(r.Left + largeur + 4, r.Right - 20), r.Bottom), r.Left + largeur + 4,
               r.Top, texte);
}

void TFicheGrilleAbsRet::ComboMotifsAbsenceClick() {
    if (EtatAbsRet().Actualisation) return;
    const int i = ComboMotifsAbsence->currentIndex();
    // Item 0, no selection (-1) and an index beyond the list all store 0, which means an entry
    // without reason.
    const uint32_t motif = i <= 0 || size_t(i) > MotifsCombo.size() ? 0 : MotifsCombo[size_t(i - 1)];
    switch (EtatAbsRet().GenreSaisie) {
    case kSaisieAbsence: MotifAbsenceChoisiGrille() = int32_t(motif); break;
    case kSaisieRetard: MotifRetardChoisiGrille() = int32_t(motif); break;
    case kSaisieExclusion: EtatAbsRet().ObjetExclusionCourant = motif; break;
    default: break;
    }
    ActualiserFlechesJours();
}

void TFicheGrilleAbsRet::ComboKeyPress(char& touche) {
    if (touche != 27) return;
    if (QWidget* w = ComboMotifsAbsence->window()) w->setFocus();
    // Zero tells the caller the key was consumed; the event filter reads it to decide whether to
    // stop the event.
    touche = 0;
}

// The grid's events are set once per grid (a new grid has no release event) and then only switched:
// a refresh run from inside one of them (an entry refreshes the lists, which install the events
// again) must not replace the handler that is running.
void TFicheGrilleAbsRet::InstallerSaisieGrille(bool saisieAutorisee) {
    // The handlers read this flag when they run, so a refresh can turn entry on or off without
    // touching them, even from inside one of them.
    SaisieActive = saisieAutorisee;
    // The release event serves as the mark of a grid already equipped. It must therefore stay
    // among those set below, or every refresh would set them again.
    if (GrilleAbsRet && !GrilleAbsRet->SurGrilleMouseUp) {
        TGrilleZoom* g = GrilleAbsRet.get();
        g->SurGrilleMouseDown = [this, g](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y, TCoordonneeGrille c) {
            // The zoom's own handling of the press comes before the test, so it goes on working
            // when entry is off.
            g->SourisEnfonceeZoom(s);
            if (SaisieActive) GrilleAbsRetSurGrilleMouseDown(b, s, x, y, c);
        };
        g->SurGrilleMouseMove = [this](vcl::TObject*, vcl::TShiftState s, int x, int y, TCoordonneeGrille c) {
            if (SaisieActive) GrilleAbsRetSurGrilleMouseMove(s, x, y, c);
        };
        g->SurGrilleMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y, TCoordonneeGrille c) {
            if (SaisieActive) GrilleAbsRetSurGrilleMouseUp(b, s, x, y, c);
        };
        // only with one pupil shown
        g->SurGrilleRightClick = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y, TCoordonneeGrille c) {
            if (SaisieActive && ElevesGrilleAbsence().size() == 1) GrilleAbsRetSurGrilleRightClick(b, s, x, y, c);
        };
    }
    // The old connection goes first, whatever the new state. Otherwise each refresh would add one,
    // and a single choice in the combo would run the handler several times.
    QObject::disconnect(ConnexionComboMotifs);
    if (saisieAutorisee) {
        // The type test makes repeated calls harmless: a delegate of ours already in place is kept
        // instead of being created again at each refresh.
        if (!dynamic_cast<DelegueMotifsSaisieAbsRet*>(ComboMotifsAbsence->itemDelegate()))
            ComboMotifsAbsence->setItemDelegate(new DelegueMotifsSaisieAbsRet(this, ComboMotifsAbsence));
        if (!FiltreToucheMotifs) {
            FiltreToucheMotifs = new ToucheMotifsSaisieAbsRet(this, ComboMotifsAbsence);
            ComboMotifsAbsence->installEventFilter(FiltreToucheMotifs);
        }
        // The activated signal comes from the user's choice, not from setCurrentIndex, so filling
        // the combo does not pass for a choice.
        ConnexionComboMotifs = QObject::connect(ComboMotifsAbsence, qOverload<int>(&QComboBox::activated), ComboMotifsAbsence,
                                                [this](int) { ComboMotifsAbsenceClick(); });
        ComboMotifsAbsence->setMaxVisibleItems(20);
        if (EtatAbsRet().GenreSaisie != kSaisieInfirmerie) ComboMotifsAbsence->setVisible(true);
    } else {
        if (FiltreToucheMotifs) {
            // The filter is removed from the combo before it is deleted, and the pointer is
            // cleared so that the next authorised call creates a new one.
            ComboMotifsAbsence->removeEventFilter(FiltreToucheMotifs);
            delete FiltreToucheMotifs;
            FiltreToucheMotifs = nullptr;
        }
        if (dynamic_cast<DelegueMotifsSaisieAbsRet*>(ComboMotifsAbsence->itemDelegate()))
            ComboMotifsAbsence->setItemDelegate(new QStyledItemDelegate(ComboMotifsAbsence));
        ComboMotifsAbsence->setMaxVisibleItems(1);
    }
}

bool SaisieGrilleAbsRetAutorisee() {
    // A teacher must pass both the general right and his profile, on top of modification access;
    // the office needs the first and the last.
    return ModificationSaisieAbsRet() && AdministrationEcrans.AutoriseSaisieAbsences() &&
           (!ModeEnseignant() || AutorisationProfSaisirAbsences(ProfesseurConnecte) != 0);
}

// Right-clicking picks up the reason already in the cell as the one for the next entries; no
// record is changed. Exclusions and visits have no such pick-up.
void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleRightClick(vcl::TMouseButton, vcl::TShiftState, int, int, TCoordonneeGrille cellule) {
    if (ElevesGrilleAbsence().size() != 1) return;
    const int32_t p = PlaceSemaineDeCellule(cellule);
    if (p < 0) return;
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    // Over several weeks a cell may hold absences of different reasons: that mixture is no reason
    // to enter, and taken as one it would refuse every later absence.
    if (genre == kSaisieAbsence) {
        const int32_t m = DonnerMotifCommunColonne(GrilleEcranAbsences(), p);
        if (m == kMotifGrilleAucun || m == kMotifGrilleMelange) return;
        MotifAbsenceChoisiGrille() = m;
    } else if (genre == kSaisieRetard) {
        const int32_t m = DonnerMotifRetardCommunPlace(GrilleEcranAbsences(), p);
        if (m == kMotifGrilleAucun || m == kMotifGrilleMelange) return;
        MotifRetardChoisiGrille() = m;
    } else {
        return;
    }
    // The combo is filled again so that its selected item follows the reason just taken from the
    // cell.
    RemplirComboMotifsAbsence();
    ActualiserFlechesJours();
}

// ---- The mouse

void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleMouseDown(vcl::TMouseButton, vcl::TShiftState s, int x, int y, TCoordonneeGrille cellule) {
    // A press checks and prepares; records are written at the release. An accepted press sets
    // CelluleSaisissable, which the move and the release look at before doing anything.
    const int32_t p = PlaceSemaineDeCellule(cellule);
    if (p < 0) return;
    DebutGlisse = p;
    const double date = DateSaisieAbsRet(p);
    if (ModeEnseignant() && !ProfesseurPeutSaisirLe(GrilleEcranAbsences().Demande, date)) return;
    // Occupe is set while the last absence is being opened or closed; a press arriving then is
    // dropped, since the records are changing.
    if (EtatAbsRet().Occupe) return;
    if (!EleveDansClasseOuGroupeALaDate(date)) {
        const char* cle = GenreSelectionCourante() == kVueRessourceGroupes ? "EcnAffGrilleAbsRetEleveEleveEnDehorsDuGroupe"
                                                                          : "EcnAffGrilleAbsRetEleveEleveEnDehorsDeLaClasse";
        InformerSaisieAbsRet(TraduireCle(cle) + " " + DateEnTexteCourt(date));
        return;
    }
    const bool eleves = !ElevesGrilleAbsence().empty();
    // Lateness, exclusions and visits are single clicks: the press notes whether the cell may be
    // entered and the release toggles it. Absences go on to prepare a drag.
    if (EtatAbsRet().GenreSaisie != kSaisieAbsence) {
        if (!eleves) return;
        ListeAbsRet->ViderSelection();
        CelluleSaisissable = PlaceSaisissable(p);
        return;
    }
    // While a range is being confirmed or written, a new drag must not start, because it would
    // change the bounds that the writing reads.
    if (PlageEnValidation || !eleves) return;
    if (!UneSemaineSaisieAbsRet()) {
        InformerSaisieAbsRet(TraduireCle("EcnAffGrilleAbsenceEleveSaisieGrilleImpossible") + "\n" +
                             TraduireCle("EcnAffGrilleAbsenceEleveAucuneSemaineActive"));
        return;
    }
    ListeAbsRet->ViderSelection();
    if (VerifierSaisieApresAbsenceOuverte(int32_t(PlaceAbsolueSaisieAbsRet(p)))) return;
    // Both ends start on the pressed cell. PremierDeplacement lets the move called below repaint
    // that cell, which would otherwise be skipped because the end has not changed; a plain click
    // thus shows its one-cell range.
    FinGlisse = p;
    CelluleSaisissable = PlaceSaisissable(p);
    PremierDeplacement = true;
    GrilleAbsRetSurGrilleMouseMove(s, x, y, cellule);
}

void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleMouseMove(vcl::TShiftState, int, int, TCoordonneeGrille cellule) {
    if (EtatAbsRet().GenreSaisie != kSaisieAbsence || !GrilleAbsRet) return;
    const int32_t p = PlaceSemaineDeCellule(cellule);
    if (p < 0) return;
    // With no drag prepared, the cursor tells a teacher which cells fall in the permitted days.
    // During a drag it is left alone.
    if (ModeEnseignant() && !CelluleSaisissable)
        GrilleAbsRet->SetGrilleCursor(PlaceAccessibleProfesseur(p) ? vcl::crDefault : vcl::crNoDrop);
    if (!CelluleSaisissable || !UneSemaineSaisieAbsRet()) return;
    if (!PremierDeplacement && p == FinGlisse) return;
    PremierDeplacement = false;
    // Repainting runs from the new end to the old one, the cells whose state changes. If the end
    // goes from 14 to 17, cells 14 to 17 are repainted and the earlier ones stay. FinGlisse must
    // therefore be updated after this call.
    InvaliderPlageCellules(*GrilleAbsRet, p, FinGlisse);
    FinGlisse = p;
}

void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleMouseUp(vcl::TMouseButton, vcl::TShiftState, int, int, TCoordonneeGrille cellule) {
    const int32_t p = PlaceSemaineDeCellule(cellule);
    const double date = p < 0 ? 0 : DateSaisieAbsRet(p);
    // Releasing outside the grid, or on a day forbidden to the teacher, drops the entry; the
    // repaint removes the range drawn during the drag.
    if (p < 0 || (ModeEnseignant() && !ProfesseurPeutSaisirLe(GrilleEcranAbsences().Demande, date))) {
        CelluleSaisissable = false;
        if (GrilleAbsRet) GrilleAbsRet->RafraichirGrille();
        return;
    }
    const size_t nombre = ElevesGrilleAbsence().size();
    if (EtatAbsRet().GenreSaisie == kSaisieAbsence) {
        if (!CelluleSaisissable || !UneSemaineSaisieAbsRet()) {
            ActualiserFlechesJours();
            return;
        }
        // The mark is cleared before the confirmation opens, so that mouse moves arriving
        // meanwhile can't extend the range.
        CelluleSaisissable = false;
        FinGlisse = p;
        // A drag may go backwards, and the writing expects ordered bounds: pressed at 23 and
        // released at 20, the range becomes 20 to 23.
        if (DebutGlisse > FinGlisse) std::swap(DebutGlisse, FinGlisse);
        PlageEnValidation = true;
        bool applique = false;
        // One pupil is entered without a question; from two on, the user confirms, since the same
        // range is written for all of them.
        if (nombre < 2 || ConfirmerSaisieAbsRet("EcnAffGrilleAbsenceEleveOperationDemande", "EcnAffGrilleAbsenceEleveVoulezVousValider")) {
            PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { SaisirAbsencePlageCourante(); });
            applique = true;
        }
        PlageEnValidation = false;
        if (applique) {
            // The bounds are cleared after the writing and before the rebuild, so the grid is not
            // redrawn with the range just entered.
            DebutGlisse = FinGlisse = 0;
            ReconstruireApresSaisie();
        }
        if (GrilleAbsRet) GrilleAbsRet->RafraichirGrille();
        ActualiserFlechesJours();
        return;
    }
    // The place toggled is the one under the release, while CelluleSaisissable was judged on the
    // pressed cell. BasculerPlace therefore checks the place again.
    if (CelluleSaisissable && nombre > 0 && UneSemaineSaisieAbsRet() &&
        (nombre == 1 || ConfirmerSaisieAbsRet("EcnAffGrilleRetardEleveOperationDemande", "EcnAffGrilleRetardEleveVoulezVousValider")))
        BasculerPlace(p);
    if (GrilleAbsRet) GrilleAbsRet->RafraichirGrille();
    CelluleSaisissable = false;
    ActualiserFlechesJours();
}

void TFicheGrilleAbsRet::BasculerPlace(int32_t p) {
    const int32_t semaine = EtatAbsRet().SemaineCourante;
    const uint32_t place = PlaceAbsolueSaisieAbsRet(p);
    // The current week's holiday is tested here even with several weeks selected, because a toggle
    // writes at one precise place. Places before the calendar's first day are refused too.
    if (EstDemiJourneeNonOuvree(p) || ConvertirPlaceEnDate(place) < LireCalendrier().PremierJour || EstJourFeriePlaceSemaine(p, semaine))
        return;
    switch (EtatAbsRet().GenreSaisie) {
    case kSaisieRetard: {
        // A negative choice, meaning none made so far, becomes 0: a lateness without reason.
        const int32_t motif = std::max(MotifRetardChoisiGrille(), int32_t(0));
        // The connected teacher is passed along with the lateness, or 0 when the office enters it.
        ElevesBasculerRetard(ElevesGrilleAbsence(), place, uint32_t(motif), ModeEnseignant() ? ProfesseurConnecte : 0, DureeRetardParDefautSaisieAbsRet());
        ReconstruireApresSaisie();
        break;
    }
    case kSaisieExclusion:
        // Exclusions take the place within the week plus the week number, whereas lateness and
        // visits take the absolute place. Swapping the two would write on another day.
        ExclusionsAppliquerSurGrille(ElevesAffichesSaisieAbsRet().Ensemble(), p, 0, EtatAbsRet().ObjetExclusionCourant, semaine, false);
        ReconstruireApresSaisie();
        break;
    case kSaisieInfirmerie:
        BasculerPassagesInfirmerieAPlace(ElevesAffichesSaisieAbsRet().Ensemble(), place);
        ReconstruireApresSaisie();
        break;
    default: break;
    }
}

void TFicheGrilleAbsRet::SaisirAbsencePlageCourante() {
    // "no reason" enters absences without reason, as item 0 of the combo says
    if (MotifAbsenceChoisiGrille() < 0) MotifAbsenceChoisiGrille() = 0;
    // The bounds must already be ordered, as both callers see to. The fourth argument tells a
    // single cell from a range.
    GrilleAbsenceSaisirIntervalle(GrilleEcranAbsences(), DebutGlisse, FinGlisse, DebutGlisse == FinGlisse, false);
}

// The cells from the absences, then the lists' rows under the wait window and both lists (whose
// refresh sets the open/close button).
void TFicheGrilleAbsRet::ReconstruireApresSaisie() {
    GrilleAbsenceConstruire(GrilleEcranAbsences());
    ReconstruireListesAbsRet();
}

// ---- Whole days

void TFicheGrilleAbsRet::BtnFlecheClick(TVyxSpeedButton* bouton) {
    if (ElevesGrilleAbsence().empty()) return;
    // The button's rank in the array is the day, counted from 0, so the array must follow the
    // grid's columns. An unknown button does nothing.
    const auto i = std::find(BtnFleche.begin(), BtnFleche.end(), bouton);
    if (i == BtnFleche.end()) return;
    if (AjouterAbsenceSurJournee(int32_t(i - BtnFleche.begin()))) bouton->Tag = bouton->Tag ? 0 : 1;
    ActualiserFlechesJours();
}

bool TFicheGrilleAbsRet::AjouterAbsenceSurJournee(int32_t jour) {
    if (!UneSemaineSaisieAbsRet()) return false;
    const int32_t ppj = PlacesParJourGrille();
    DebutGlisse = jour * ppj;
    // When the day's first place is closed, the range starts at the afternoon. With 10 places a
    // day and the afternoon at 5, day 2 covers 20 to 29, or 25 to 29 if its morning is closed.
    if (!EstPlaceOuvree(PlaceAbsolueSaisieAbsRet(DebutGlisse))) DebutGlisse += PremierePlaceApresMidiGrille();
    FinGlisse = jour * ppj + ppj - 1;
    if (VerifierSaisieApresAbsenceOuverte(int32_t(PlaceAbsolueSaisieAbsRet(DebutGlisse)))) return false;

    // a partly absent day whose first place already has the current reason: the first pass takes
    // that reason away, the second enters the whole day
    const uint32_t de = PlaceAbsolueSaisieAbsRet(jour * ppj), a = PlaceAbsolueSaisieAbsRet(jour * ppj + ppj - 1);
    const uint32_t ouvrees = CompterPlacesOuvrees(de, a);
    // 10000 stands for "no pupil counted" and is excluded below. It has to stay above any possible
    // number of places in a day.
    uint32_t minimum = 10000;
    PourChaqueEleveAffiche([&](uint32_t) { minimum = std::min(minimum, EleveCompterPlacesOuvreesAbsentEntre(de, a)); });
    const int32_t courant = std::max(MotifAbsenceChoisiGrille(), int32_t(0));
    // The least absent pupil decides. With 8 open places, a minimum of 3 is a partly absent day
    // and may need the second pass; 0 (not absent) or 8 (wholly absent) needs one pass.
    const bool secondPassage = minimum != 0 && minimum != ouvrees && minimum != 10000 && DonnerMotifCommunColonne(GrilleEcranAbsences(), DebutGlisse) == courant;

    PlageEnValidation = true;
    bool lance = false;
    if (ElevesGrilleAbsence().size() < 2) {
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { SaisirAbsencePlageCourante(); });
        if (secondPassage) {
            // The first pass may have started at the afternoon; the second takes the full day from
            // its first place.
            DebutGlisse = jour * ppj;
            FinGlisse = jour * ppj + ppj - 1;
            // The cells must be rebuilt between the passes: the entry works from the grid model,
            // which would otherwise still show the reason the first pass took away.
            GrilleAbsenceConstruire(GrilleEcranAbsences());
            PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { SaisirAbsencePlageCourante(); });
        }
        lance = true;
    } else if (ConfirmerSaisieAbsRet("EcnAffGrilleAbsenceEleveOperationDemande", "EcnAffGrilleAbsenceEleveVoulezVousValider")) {
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { SaisirAbsencePlageCourante(); });
        lance = true;
    }
    PlageEnValidation = false;
    if (lance) {
        DebutGlisse = FinGlisse = 0;
        ReconstruireApresSaisie();
    }
    if (GrilleAbsRet) GrilleAbsRet->RafraichirGrille();
    return true;
}

// ---- The last absence's open/close button

void TFicheGrilleAbsRet::BtnOuvertureAbsenceDblClick() {
    if (!ModificationSaisieAbsRet()) return;
    if (ModeEnseignant() && !ProfesseurPeutModifierAbsence()) return;
    if (ElevesGrilleAbsence().size() != 1 || !UniteAbsences().Table()) return;
    // The mark covers the writing and both refreshes, so a press on the grid is ignored until the
    // lists and the button agree with the records again.
    EtatAbsRet().Occupe = true;
    {
        // The inner block restores the pupils table's position before the rebuild that follows it.
        TPositionSauvee eleve(UniteEleves().Table());
        if (StockageAllerAuRecord(UniteEleves().Table(), ElevesGrilleAbsence().front())) {
            const uint32_t derniere = EleveDerniereAbsence();
            if (derniere != 0 && StockageAllerAuRecord(UniteAbsences().Table(), derniere)) {
                // The state of the record just reached chooses the action. A teacher may close an
                // open absence but not reopen a closed one.
                if (AbsenceEstOuverte()) AbsenceFermer(0, false);
                else if (!ModeEnseignant()) AbsenceOuvrir(true, true);
            }
        }
    }
    ReconstruireApresSaisie();
    ActualiserGrilleAbsRet(false);
    EtatAbsRet().Occupe = false;
}

// Everything is first hidden, disabled and forbidden, then allowed at the end if each condition
// holds. An early return therefore leaves the button unusable, with nothing left over from the
// previous pupil.
void TFicheGrilleAbsRet::ActualiserBoutonOuvertureAbsence() {
    auto& etat = EtatAbsRet();
    PanelOuvertureAbsence->Hide();
    BtnOuvertureAbsence->SetEnabled(false);
    BtnOuvertureAbsence->SetHint("");
    etat.OuvertureFermetureAutorisee = false;
    // the pupil's last absence as the lists' refresh remembered it
    if (ElevesGrilleAbsence().size() != 1 || etat.DerniereAbsence == 0) return;
    const double maintenant = MaintenantSaisieAbsRet(), aujourdhui = std::floor(maintenant);
    // Today must lie within the calendar, from the date of place 0 to its last day; outside it,
    // the current moment has no place to compare with.
    if (aujourdhui < ConvertirPlaceEnDate(0) || aujourdhui > LireCalendrier().DernierJour) return;
    const int32_t semaine = etat.SemaineCourante;
    // Places count from 0 and weeks from 1. With 50 places a week, an end at 120 gives 120 / 50 +
    // 1 = week 3. A negative end is taken as falling in the current week.
    const int32_t semaineFin = etat.FinDerniereAbsence < 0 ? semaine : etat.FinDerniereAbsence / PlacesParSemaineGrille() + 1;
    TypeDomaineHebdomadaire seule{};
    seule.Ajouter(semaine);
    // The button concerns what is on screen: the current week must be the one week selected, and
    // the absence must end in it.
    if (!(SemainesGrilleAbsence() == seule) || semaineFin != semaine) return;
    // An absence beginning at the current place or later is refused: it has to have started before
    // now.
    if (uint32_t(etat.DebutDerniereAbsence) >= ConvertirDateHeureEnPlace(maintenant)) return;
    etat.OuvertureFermetureAutorisee = true;
    // OuvertureFermetureAutorisee depends on the absence and the dates alone. Enabling the button
    // also needs the absence entry kind, modification access and the right to enter, so the two
    // can differ.
    BtnOuvertureAbsence->SetEnabled(etat.GenreSaisie == kSaisieAbsence && ModificationSaisieAbsRet() && DroitSaisieAbsRet());
}

} // namespace tvl
