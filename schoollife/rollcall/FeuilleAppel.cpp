/*
 * Prints roll-call sheets: a heading for each lesson, then one line per pupil with the absences,
 * lateness, exclusions and infirmary visits that touch that lesson. The form runs in two modes:
 * from the menu it works on a chosen date and the selected classes, from the roll call on the
 * state shared through EtatAppel. Imprimer starts a pass that calls ConstruireLignes with the
 * page's line count. This gathers lessons into lecons_, sorts them and writes finished lines to
 * lignes_. The report then reads the lines back one at a time, and DessinerCellule draws the
 * current one, so every text has to be settled before drawing begins.
 */
#include "schoollife/rollcall/FeuilleAppel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsFeuilleAppel = "impAbsencesFeuilleAppel";
// Title rows at the top of a page, numbered from 0 in DessinerCellule: 0 and 1 hold the lesson's
// heading, 4 and 5 the column titles, and 2 and 3 stay blank.
constexpr uint32_t kLignesTitreFeuille = 6;
// Masks of the cell's sides to draw. The two partial masks each leave out one side, so a title in
// row 4 and its subtitle in row 5 read as a single box.
constexpr uint8_t kQuatreBords = 15, kBordsHautCotes = 13, kBordsBasCotes = 7;
// Relative widths, scaled to the page in QRVCLReport1DefinirColonne. The array's size is also the
// number of columns, and the title and text tables in DessinerCellule must keep the same five
// entries in the same order.
constexpr std::array<double, 5> kLargeursFeuille = {500, 400, 400, 400, 400};

// The form opened last, or null. The constructor sets it, and FinaliserFeuilleAppel uses it to
// close a form that is still open.
TFicheImpAbsenceFeuilleAppel* OuverteFeuilleAppel = nullptr;

// The lessons' three orders (1 class or group, 2 hour, 3 room), each ending on the pupil's name and
// number: pupils whose names differ only by case are two pupils. Two lessons equal in order 1 are
// one pupil listed twice in a class or group at one start.
int32_t OrdreLeconsFeuille(int ordre, const LeconFeuilleAppel& a, const LeconFeuilleAppel& b) {
    // Both helpers give a negative, zero or positive result. Numbers are compared and not
    // subtracted, because the difference of two unsigned values would wrap.
    const auto texte = [](const auto& x, const auto& y) { return ComparerChaineCourte(&x, &y, sizeof x); };
    const auto nombre = [](uint32_t x, uint32_t y) { return x < y ? -1 : x > y ? 1 : 0; };
    const int32_t classe = texte(a.NomClasseOuGroupe, b.NomClasseOuGroupe), place = nombre(a.PlaceDebut, b.PlaceDebut);
    const int32_t eleve = texte(a.NomEleve, b.NomEleve), numero = nombre(a.Eleve, b.Eleve);
    // The keys in order of weight. Orders with four keys fill the fifth place with 0, which the
    // loop below passes over as a tie.
    std::array<int32_t, 5> parties{};
    if (ordre == 2) parties = {place, classe, eleve, numero, 0};
    else if (ordre == 3) parties = {texte(a.Salle, b.Salle), place, classe, eleve, numero};
    else parties = {classe, place, eleve, numero, 0};
    // The first key that differs decides. In order 2, two lessons at place 21 tie on the first
    // key, so the class name separates them, then the pupil.
    for (const int32_t c : parties)
        if (c != 0) return c;
    return 0;
}

// The replaceable date source comes first when one is set, else the clock. The time of day is cut
// off because the result is compared with whole days.
double Aujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

std::string LibelleDebutCreneau(uint32_t place) {
    std::string t;
    // The remainder brings a place of the week or of the year back to its slot in the day: with 10
    // places a day, place 23 gives slot 3. The floor of 1 avoids a division by zero when the grid
    // has no places.
    RecupererLibelleHeureDebut(int32_t(place % uint32_t(std::max(1, PlacesParJourGrille()))), t);
    return t;
}

// The end of the slot before the place: a place past the day's last slot ends the day.
std::string LibelleFinAvant(uint32_t place) {
    std::string t;
    RecupererLibelleHeureFin(int32_t(place), t);
    return t;
}

std::string Joindre(const std::vector<std::string>& textes, const char* separateur) {
    std::string s;
    // The separator goes in only once something has been written, so a single text comes back
    // unchanged and an empty list gives an empty string.
    for (const std::string& t : textes) s += (s.empty() ? "" : separateur) + t;
    return s;
}

std::string NomsProfesseurs(const std::vector<uint32_t>& professeurs) {
    std::vector<std::string> noms;
    for (uint32_t p : professeurs) noms.push_back(FormaterNomPrenomProfesseur(p, true, false));
    return Joindre(noms, ",");
}

std::string NomClasseOuGroupe(uint32_t classe, uint32_t groupe) {
    std::string nom;
    // The class wins when both numbers are given. With both at zero the name stays empty, and the
    // heading then leaves out its dash.
    if (classe) LireNomClasse(classe, nom);
    else if (groupe) GroupeDonnerNomDe(groupe, nom);
    return nom;
}

// The heading fields of a course's lesson: room, teachers, replacement note, subject.
void RemplirEnteteCours(LeconFeuilleAppel& l, uint32_t cours) {
    const std::optional<Cours> k = LireEnregistrement<Cours>(cours);
    // A course that can't be read leaves the heading fields as they were, so the caller should
    // pass a lesson already set to zero.
    if (!k) return;
    l.Cours = cours;
    l.Classe = k->Classe;
    l.Groupe = k->Groupe;
    l.NomClasseOuGroupe.Affecter(NomClasseOuGroupe(k->Classe, k->Groupe));
    // A study hall shows its label in place of teachers and gets neither room nor subject.
    // FermerFeuille compares against this same translated label to leave the signature empty, so
    // the two keys must stay the same.
    if (k->Statut == kCoursPermanence) {
        l.Professeurs.Affecter(TraduireCle("TvlCoursPermanence"));
        return;
    }
    l.Salle.Affecter(k->Salle.Texte());
    l.Matiere = k->Matiere;
    l.Professeurs.Affecter(NomsProfesseurs(ListerProfesseursDuCours(cours)));
    // For a replacement lesson the heading also names the teachers of the course it stands in for.
    // The note begins with a space because it is appended straight after the teachers' names.
    if (k->Statut == kCoursRemplacement)
        if (const uint32_t normal = TrouverCoursNormalDuSubstitut(cours))
            l.Remplacement.Affecter(" (" + TraduireCle("EcnImpAbsenceFeuilleAppelRemplacementDe") + " " +
                                    NomsProfesseurs(ListerProfesseursDuCours(normal)) + ")");
}

// The pupils of the class (group) on the day, each once: the walks run on the current class (group).
std::vector<uint32_t> ElevesDuJour(uint32_t classe, uint32_t groupe, double jour) {
    std::vector<uint32_t> eleves;
    TTableStockage* t = (classe ? UniteClasses() : UniteGroupes()).Table();
    const uint32_t numero = classe ? classe : groupe;
    if (!t || numero == 0) return eleves;
    // Declared before the table is moved, so that the position held is the one from before this
    // function.
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, numero)) return eleves;
    if (classe)
        ClasseParcourirEleves(
            [](void* v) {
                // The walk takes a plain function, so the vector travels through the untyped
                // pointer. Returning false lets the walk go on to the next pupil.
                static_cast<std::vector<uint32_t>*>(v)->push_back(RelationClasseEleveCourante().Eleve);
                return false;
            },
            &eleves, true, jour, jour);
    else
        GroupeParcourirEleves(
            [](void* v) {
                static_cast<std::vector<uint32_t>*>(v)->push_back(RelationGroupeEleveCourante().Eleve);
                return false;
            },
            &eleves, true, jour, jour);
    std::sort(eleves.begin(), eleves.end());
    // unique drops only neighbouring duplicates, hence the sort before it: 7, 3, 7 becomes 3, 7, 7
    // and then 3, 7. The order by number doesn't reach the page, as ConstruireLignes sorts the
    // lessons again.
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    return eleves;
}

// ---- the four texts of a pupil's line, over the lesson's absolute places [S, E) ---------------

struct PlacesLecon {
    // E is the first place after the lesson, while the walks below take an inclusive last place
    // and receive E - 1. The four text functions therefore need E greater than S, which
    // AjouterLigneEleve checks before calling them.
    uint32_t S = 0, E = 0;
};

struct TexteAbsences {
    PlacesLecon p;
    std::string debut, fin;
};

std::string TexteAbsenceLecon(const PlacesLecon& p) {
    TexteAbsences t{p, {}, {}};
    EleveParcourirAbsencesEntrePlaces(
        [](void* v) {
            auto& t = *static_cast<TexteAbsences*>(v);
            // The start is clipped to the lesson. For a lesson over [12, 14) and an absence from
            // place 10 to 12, de is 12 and a is min(13, 14) = 13, so the text runs from the start
            // of slot 12 to its end.
            const uint32_t de = std::max(t.p.S, AbsenceCourante().PlaceDebut);
            // an open absence ends at the pupil's last worked place before now; the walk leaves out
            // one that ends before the lesson
            const uint32_t a = std::min(AbsenceDonnerPlaceFin() + 1, t.p.E);
            // the first absence gives the start, each one met after it the end
            if (t.debut.empty()) t.debut = TraduireCle("EcnImpAbsenceFeuilleAppelDe") + " " + LibelleDebutCreneau(de);
            // Overwritten at each absence, while the start is kept. Several absences in one lesson
            // thus give a single span, from the first one's start to the last one's end.
            t.fin = " " + TraduireCle("EcnImpAbsenceFeuilleAppelA") + " " + LibelleFinAvant(a);
            return false;
        },
        &t, p.S, p.E - 1);
    return t.debut.empty() ? std::string() : t.debut + t.fin;
}

std::string TexteRetardsLecon(const PlacesLecon& p) {
    std::vector<std::string> durees;
    EleveParcourirRetardsEntrePlaces(
        p.S, p.E - 1,
        [](void* v) {
            // Lateness with no duration is left out of the list, so a pupil whose only lateness
            // has a zero duration gets an empty cell.
            if (RetardCourant().Duree != 0) static_cast<std::vector<std::string>*>(v)->push_back(RetardDonnerDureeTexte());
            return false;
        },
        &durees);
    return Joindre(durees, ", ");
}

std::string TexteExclusionLecon(const PlacesLecon& p) {
    std::string motif;
    const bool trouvee = EleveParcourirExclusionsEntrePlaces(
        [](void* v) {
            // The reason comes from the pupil-file object attached to the punition. An object that
            // can't be read gives an empty reason, replaced after the walk.
            const std::optional<ObjetDossier> o = LireEnregistrement<ObjetDossier>(PunitionCourante().ObjetDossier);
            *static_cast<std::string*>(v) = o ? o->Libelle.Texte() : std::string();
            // True stops the walk: only the first exclusion that touches the lesson is printed.
            return true;
        },
        &motif, int32_t(p.S), int32_t(p.E - 1));
    // Without this, an exclusion with no reason would print the same empty cell as no exclusion at
    // all.
    if (trouvee && motif.empty()) motif = TraduireCle("EcnAffSaisieAbsRetParProfMotifNonPrecise");
    return motif;
}

struct TextePassages {
    PlacesLecon p;
    std::vector<std::string> textes;
};

std::string TexteInfirmerieLecon(const PlacesLecon& p) {
    TextePassages t{p, {}};
    EleveParcourirPassagesInfirmerie(
        [](void* v) {
            auto& t = *static_cast<TextePassages*>(v);
            const PassageInfirmerie& r = PassageInfirmerieCourant();
            // the slot he left in, to the first slot after his return; not back yet: to the end.
            // Left outside the day's slots (the evening): from the next slot, none of that day's lessons.
            const bool dansUnCreneau = PlaceDeHeure(r.HeureDepart - std::floor(r.HeureDepart)) >= 0;
            // The two conversions differ only in the slot chosen: the one that contains the hour,
            // or the next one when the hour falls in none.
            const uint32_t depart = dansUnCreneau ? ConvertirDateHeureEnPlaceContenante(r.HeureDepart)
                                                  : ConvertirDateHeureEnPlace(r.HeureDepart);
            // A return hour of 0 means the pupil is not back. The largest place then passes the
            // overlap test, and the min below brings it down to the lesson's end.
            const uint32_t retour = r.HeureRetour == 0 ? UINT32_MAX : ConvertirDateHeureEnPlace(r.HeureRetour);
            // Keeps a visit that shares at least one slot with the lesson. For [12, 14), leaving
            // at 11 and back from 13 passes, since 11 <= 13 and 13 > 12, and prints from the start
            // of slot 12 to its end. Back from 12 fails, the whole lesson having been attended.
            if (depart <= t.p.E - 1 && retour > t.p.S)
                t.textes.push_back(TraduireCle("TvlConstDe") + " " + LibelleDebutCreneau(std::max(depart, t.p.S)) + " " +
                                   TraduireCle("TvlConstA") + " " + LibelleFinAvant(std::min(retour, t.p.E)));
            return 0;
        },
        &t);
    return Joindre(t.textes, ", ");
}

// The half-day span of the chosen day, as places in the week.
struct EtendueJour {
    // Stays false for a date outside the grid or a closed weekday. The places then keep their
    // zeros and mean nothing, so the gathering methods test this first.
    bool Ouvert = false;
    int32_t Semaine = 0;
    uint32_t Debut = 0, Fin = 0, PremierePlace = 0;
};

EtendueJour EtendueDuJour(double jour, bool matin, bool apresMidi) {
    EtendueJour e;
    uint32_t place = 0;
    if (!EssayerConvertirDateEnPlace(jour, place)) return e;
    bool ouvre = false;
    // The date converts to the day's first place, so d is where that day starts in the week. The
    // call also fills Semaine and tells whether the weekday is open.
    const int32_t d = ConvertirPlaceEnPlaceSemaine(place, e.Semaine, ouvre);
    if (!ouvre || d < 0) return e;
    // The afternoon's first slot is floored at 0 before the cast, because a negative value would
    // become a huge unsigned place.
    const uint32_t P = uint32_t(PlacesParJourGrille()), M = uint32_t(std::max(0, PremierePlaceApresMidiGrille()));
    e.Ouvert = true;
    e.PremierePlace = uint32_t(d);
    // Debut is included and Fin is not. With 10 places a day, the afternoon at slot 5 and a day
    // starting at 20, the morning gives [20, 25), the afternoon [25, 30) and both [20, 30). With
    // neither, the range is empty.
    e.Debut = uint32_t(d) + (matin ? 0 : M);
    e.Fin = uint32_t(d) + (apresMidi ? P : M);
    return e;
}

} // namespace

bool AvantLeconFeuilleAppel::operator()(const LeconFeuilleAppel& a, const LeconFeuilleAppel& b) const {
    // The order of the listees_ set. It stays on order 1 whatever sort the user chose, because it
    // defines which lessons count as the same: equal class or group name, start and pupil.
    return OrdreLeconsFeuille(1, a, b) < 0;
}

// ---- line arithmetic -----------------------------------------------------------------------------

FinFeuilleAppel CalculerFinFeuilleAppel(uint32_t lignes, uint32_t parPage, bool derniere) {
    FinFeuilleAppel f;
    // A page that is exactly full gets no closing line, since that line would fall alone at the
    // top of the next page. The test on parPage comes first and prevents a division by zero.
    if (parPage == 0 || lignes % parPage == 0) return f;
    const uint32_t libres = parPage - lignes % parPage;
    // One free line is kept for the closing, and at most two blanks go before it. With 20 lines a
    // page and 18 used, 2 are free, so there is 1 blank and then the closing.
    f.Blanches = std::min<uint32_t>(libres - 1, 2);
    f.Fermeture = true;
    // Pushes the next lesson to a new page. With 13 lines used out of 20, 7 are free: 2 blanks,
    // the closing and 4 fillers make 20. The last sheet needs no filler.
    if (!derniere) f.Remplissage = libres - f.Blanches - 1;
    return f;
}

void TLignesFeuilleAppel::Creer() {
    // Any earlier table is released first, so Creer can be called again.
    Liberer();
    StockageCreerTable(table_, 0, sizeof(LigneFeuilleAppel), 2);
    // The key parts below are addresses inside the table's current record, so the table has to be
    // created before they are defined.
    LigneFeuilleAppel& b = EnregistrementCourant<LigneFeuilleAppel>(table_);
    StockageDefinirIndex(table_, 1, 1, true);
    StockageDefinirPartieCle(table_, 1, 1, &b.Numero, 4, ComparerCardinal);
    StockageDefinirIndex(table_, 2, 1, false);
    StockageDefinirPartieCle(table_, 2, 1, &b.Eleve, sizeof b.Eleve, ComparerChaineCourte);
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpAbsenceFeuilleAppel::TFicheImpAbsenceFeuilleAppel(bool modeAppel, QWidget* owner) : TForm(owner), ModeAppel(modeAppel) {
    setObjectName("FicheImpAbsenceFeuilleAppel");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);

    PanelDonnee = vcl::Child<QWidget>(this, "PanelDonnee");
    PanelDonnee->resize(470, 80);
    // Built hidden in both modes. FormShow puts it in the print panel in menu mode, and in
    // roll-call mode it is never shown.
    PanelDonnee->hide();
    const auto libelle = [this](const char* nom, int x, int y, int l) {
        return vcl::Child<QLabel>(PanelDonnee, nom).Bounds(x, y, l, 18);
    };
    const auto coche = [this](const char* nom, int x, int y, int l) {
        return vcl::Child<QCheckBox>(PanelDonnee, nom).Bounds(x, y, l, 18);
    };
    LabelFeuilleAppel = libelle("LabelFeuilleAppel", 6, 4, 110);
    SaisieDate = vcl::Child<TSaisieDate>(PanelDonnee, "SaisieDate").Bounds(118, 2, 100, 22);
    SaisieDate->SetDropDown(true);
    CheckBoxMatin = coche("CheckBoxMatin", 232, 4, 100);
    CheckBoxApresMidi = coche("CheckBoxApresMidi", 340, 4, 120);
    LabelClasses = libelle("LabelClasses", 6, 30, 110);
    BtnSelectionClasses = vcl::Child<QPushButton>(PanelDonnee, "BtnSelectionClasses").Bounds(118, 28, 24, 20);
    BtnSelectionClasses->setText("...");
    LabelClassesChoisies = libelle("LabelClassesChoisies", 148, 30, 80);
    CheckBoxParGroupe = coche("CheckBoxParGroupe", 232, 30, 228);
    const auto radio = [this](const char* nom, int x, int l) {
        return vcl::Child<QRadioButton>(PanelDonnee, nom).Bounds(x, 56, l, 18);
    };
    RadioButtonParClasse = radio("RadioButtonParClasse", 6, 150);
    RadioButtonParHeure = radio("RadioButtonParHeure", 160, 150);
    RadioButtonParSalle = radio("RadioButtonParSalle", 314, 150);
    LabelFeuilleAppel->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelLabelFA")));
    CheckBoxMatin->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelCBMatin")));
    CheckBoxApresMidi->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelCBApresMidi")));
    LabelClasses->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelLabelClasses")));
    CheckBoxParGroupe->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelCBParGroupe")));
    RadioButtonParClasse->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelRBParClasse")));
    RadioButtonParHeure->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelRBParHeure")));
    RadioButtonParSalle->setText(AnsiToQString(TraduireCle("EcnImpAbsenceFeuilleAppelRBParSalle")));
    const auto relier = [this](auto* w, void (TFicheImpAbsenceFeuilleAppel::*h)()) {
        // Handlers are skipped while enRemplissage_ is set, which marks the moments when the code
        // itself fills the controls. Passing this as context makes Qt drop the connection when the
        // form is destroyed.
        QObject::connect(w, &QAbstractButton::clicked, this, [this, h] {
            if (!enRemplissage_) (this->*h)();
        });
    };
    relier(CheckBoxMatin, &TFicheImpAbsenceFeuilleAppel::CheckBoxMatinClick);
    relier(CheckBoxApresMidi, &TFicheImpAbsenceFeuilleAppel::CheckBoxApresMidiClick);
    relier(CheckBoxParGroupe, &TFicheImpAbsenceFeuilleAppel::CheckBoxParGroupeClick);
    relier(RadioButtonParClasse, &TFicheImpAbsenceFeuilleAppel::RadioButtonParClasseClick);
    relier(RadioButtonParHeure, &TFicheImpAbsenceFeuilleAppel::RadioButtonParHeureClick);
    relier(RadioButtonParSalle, &TFicheImpAbsenceFeuilleAppel::RadioButtonParSalleClick);
    relier(BtnSelectionClasses, &TFicheImpAbsenceFeuilleAppel::BtnSelectionClassesClick);
    QObject::connect(SaisieDate, &QDateEdit::editingFinished, this, [this] {
        if (!enRemplissage_) SaisieDateCloseUp();
    });

    // FormCreate
    if (!ModeAppel) {
        const CalendrierBase c = LireCalendrier();
        double jour = Aujourdhui();
        // The day proposed is today, else a nearby worked day. The next line comes last because
        // either one may still fall outside the school year, in which case the first day is taken.
        if (!AdministrationEcrans.EstJourOuvreAnnee(true, jour)) jour = std::trunc(AdministrationEcrans.DonnerJourOuvreProche(false, jour));
        if (jour < c.PremierJour || jour > c.DernierJour) jour = c.PremierJour;
        enRemplissage_ = true;
        // The limits are set before the date, as a date edit forces its value into the range in
        // force at that moment.
        SaisieDate->SetMinDate(c.PremierJour);
        SaisieDate->SetMaxDate(c.DernierJour);
        SaisieDate->SetDate(jour);
        enRemplissage_ = false;
        // Read back from the control, so Date starts from what the control really shows.
        Date = std::trunc(SaisieDate->Date());
    } else {
        // the roll call's day: today or the previous worked day for a teacher, the chosen day for staff
        Date = std::trunc(EtatAppel().Jour);
        // With no pupil listed there is nothing to print, and Erreur carries the message.
        if (LignesAppelNombre() == 0) Erreur = TraduireCle("EcnImAbsenceFeuilleAppelAucuneSelection");
    }
    OuverteFeuilleAppel = this;
}

TFicheImpAbsenceFeuilleAppel::~TFicheImpAbsenceFeuilleAppel() {
    // Cleared only if it still points here, so destroying an older form doesn't lose track of a
    // newer one.
    if (OuverteFeuilleAppel == this) OuverteFeuilleAppel = nullptr;
}

void TFicheImpAbsenceFeuilleAppel::ChargerOptions() {
    const TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsFeuilleAppel);
    // Without stored properties every option takes its default: the whole day, no groups, sorted
    // by class.
    const auto b = [p](const char* cle, bool defaut) { return p ? p->LireBooleen(cle, defaut) : defaut; };
    Matin = b("BMatin", true);
    ApresMidi = b("BApresMidi", true);
    // a file that unticks both keeps the whole day, as a half-day always stays chosen
    if (!Matin && !ApresMidi) Matin = ApresMidi = true;
    AvecGroupe = b("BAvecGroupe", false);
    const bool classe = b("BTriParClasse", true), heure = b("BTriParHeure", false);
    // Three stored flags become one index. Class comes before hour, and room is what remains when
    // both are false, so BTriParSalle is written by FormClose but not read here.
    IndexTri = classe ? 1 : heure ? 2 : 3;
}

void TFicheImpAbsenceFeuilleAppel::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    ChargerOptions();
    if (ModeAppel) {
        IndexTri = 1;
        p.SetRessourcesAffichage(false);
    } else {
        // the option panel takes the place of the resource choice
        p.SetRessourcesAffichage(true);
        p.AfficherRessourceSelection(false);
        p.AfficherRessourceExtraction(false);
        p.AfficherRessourceTout(false);
        p.GroupeRessources->setFixedHeight(100);
        PanelDonnee->setParent(p.GroupeRessources);
        // Changing a Qt widget's parent hides it and resets its position, so the move and the show
        // have to follow setParent.
        PanelDonnee->move(6, 14);
        PanelDonnee->show();
        enRemplissage_ = true;
        CheckBoxMatin->setChecked(Matin);
        CheckBoxApresMidi->setChecked(ApresMidi);
        CheckBoxParGroupe->setChecked(AvecGroupe);
        RadioButtonParClasse->setChecked(IndexTri == 1);
        RadioButtonParHeure->setChecked(IndexTri == 2);
        RadioButtonParSalle->setChecked(IndexTri == 3);
        enRemplissage_ = false;
        AfficherClassesChoisies();
    }
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 497, ModeAppel ? 362 : 462, TraduireCle("EcnImpAbsenceFeuilleAppelTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsFeuilleAppel);
}

void TFicheImpAbsenceFeuilleAppel::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsFeuilleAppel);
    if (!p) return;
    // Emptied before everything is written again, so a key that is no longer saved doesn't linger
    // in the file.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen("BMatin", Matin);
    p->AjouterBooleen("BApresMidi", ApresMidi);
    p->AjouterBooleen("BAvecGroupe", AvecGroupe);
    p->AjouterBooleen("BTriParClasse", IndexTri == 1);
    p->AjouterBooleen("BTriParHeure", IndexTri == 2);
    p->AjouterBooleen("BTriParSalle", IndexTri == 3);
}

void TFicheImpAbsenceFeuilleAppel::SaisieDateCloseUp() {
    const double jour = std::trunc(SaisieDate->Date());
    const CalendrierBase c = LireCalendrier();
    // Only a worked day inside the school year is accepted. Any other entry falls through, and the
    // control goes back to the last good Date.
    if (jour >= c.PremierJour && jour <= c.DernierJour && AdministrationEcrans.EstJourOuvreAnnee(true, jour)) {
        Date = jour;
        return;
    }
    enRemplissage_ = true;
    SaisieDate->SetDate(Date);
    enRemplissage_ = false;
}

void TFicheImpAbsenceFeuilleAppel::CheckBoxMatinClick() {
    // The last ticked half-day can't be unticked, otherwise the day's range would be empty.
    // Putting the tick back doesn't call this handler again, because Qt sends clicked for a user's
    // press and not for setChecked.
    if (!CheckBoxMatin->isChecked() && !ApresMidi) {
        CheckBoxMatin->setChecked(true);
        return;
    }
    Matin = CheckBoxMatin->isChecked();
}

void TFicheImpAbsenceFeuilleAppel::CheckBoxApresMidiClick() {
    // The same rule seen from the afternoon: it can be unticked only while the morning is chosen.
    if (!CheckBoxApresMidi->isChecked() && !Matin) {
        CheckBoxApresMidi->setChecked(true);
        return;
    }
    ApresMidi = CheckBoxApresMidi->isChecked();
}

// These handlers only store the choice. The lines are built from it when the next print or preview
// starts.
void TFicheImpAbsenceFeuilleAppel::CheckBoxParGroupeClick() { AvecGroupe = CheckBoxParGroupe->isChecked(); }
void TFicheImpAbsenceFeuilleAppel::RadioButtonParClasseClick() { IndexTri = 1; }
void TFicheImpAbsenceFeuilleAppel::RadioButtonParHeureClick() { IndexTri = 2; }
void TFicheImpAbsenceFeuilleAppel::RadioButtonParSalleClick() { IndexTri = 3; }

void TFicheImpAbsenceFeuilleAppel::BtnSelectionClassesClick() {
    if (ChoisirClassesSelectionCourante()) AfficherClassesChoisies();
}

void TFicheImpAbsenceFeuilleAppel::AfficherClassesChoisies() {
    const uint32_t choisies = SelectionRessources[kVueRessourceClasses].Nombre(), extraites = ClassesCompterExtraites();
    // Equal counts are shown as the word for all. Otherwise the label gives chosen over available,
    // for example (3/12).
    const std::string texte = choisies == extraites ? TraduireCle("EcnAffRecapRepasAbsRetToutes")
                                                    : std::to_string(choisies) + "/" + std::to_string(extraites);
    LabelClassesChoisies->setText(AnsiToQString("(" + texte + ")"));
}

void TFicheImpAbsenceFeuilleAppel::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpAbsenceFeuilleAppelTitrePage"));
}

void TFicheImpAbsenceFeuilleAppel::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpAbsenceFeuilleAppel::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpAbsenceFeuilleAppelTitreDocument");
    p.LignesFixes = kLignesTitreFeuille;
    p.CleDocumentVide = "TvlRepImpressionAucunCoursDansClasses";
    // The building waits for the pass because the blank and filler lines depend on how many lines
    // fit on a page, which is known only then.
    p.Remplir = [this](uint32_t parPage) { ConstruireLignes(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the lesson table and the lines --------------------------------------------------------------

void TFicheImpAbsenceFeuilleAppel::AjouterLecon(const LeconFeuilleAppel& lecon) {
    // refused when the pupil is already listed in that class or group at that start
    if (listees_.insert(lecon).second) lecons_.push_back(lecon);
}

void TFicheImpAbsenceFeuilleAppel::RassemblerLeconsMenu() {
    const EtendueJour j = EtendueDuJour(Date, Matin, ApresMidi);
    if (!j.Ouvert) return;
    const uint32_t P = uint32_t(PlacesParJourGrille());
    // The walk covers the whole day up to its last place, here PremierePlace + P - 1, so 29 for a
    // day starting at 20 with 10 places. The half-day is filtered in prendre.
    const double fin = ConvertirPlaceEnDateHeure(ConvertirPlaceSemaineEnPlace(int32_t(j.PremierePlace + P - 1), j.Semaine), true);
    for (const uint32_t classe : SelectionRessources[kVueRessourceClasses].OrdreSelection()) {
        std::vector<uint32_t> cours;
        const ActionCours prendre = [&] {
            const uint32_t c = CoursNumeroCourant();
            const uint32_t place = CoursCourant().Place;
            // The lesson's start alone decides its half-day. With a morning of [20, 25), a lesson
            // at 24 lasting two places belongs to the morning, and its sheet still shows it ending
            // after 25. Cancelled or replaced sessions of that week are left out.
            if (!EstSeanceAnnuleeOuRemplacee(c, j.Semaine) && place >= j.Debut && place < j.Fin) cours.push_back(c);
            return false;
        };
        if (AvecGroupe) ParcourirCoursDeClasseEtGroupes(classe, prendre, true, Date, fin);
        else ParcourirCoursDeClasseEntreDates(classe, prendre, true, Date, fin);
        // The courses are read only after the walk has ended, so the walk's current course isn't
        // relied on while other records are being read.
        for (const uint32_t c : cours) {
            LeconFeuilleAppel l{};
            RemplirEnteteCours(l, c);
            const std::optional<Cours> k = LireEnregistrement<Cours>(c);
            if (!k) continue;
            l.PlaceDebut = k->Place;
            l.PlaceFin = k->Place + k->Duree;
            // The lesson's own class or group gives the pupils, not the class being walked. A
            // group lesson met again from a second chosen class brings the same pupils, and
            // AjouterLecon refuses them.
            for (const uint32_t eleve : ElevesDuJour(k->Classe, k->Classe ? 0 : k->Groupe, Date)) {
                // The heading is filled once for the lesson, and only the pupil's number and name
                // change from one copy to the next.
                l.Eleve = eleve;
                std::string nom;
                LireNomPrenomEleve(eleve, nom);
                l.NomEleve.Affecter(nom);
                AjouterLecon(l);
            }
        }
    }
}

void TFicheImpAbsenceFeuilleAppel::RassemblerLeconsAppel() {
    const EtatSaisieAppel& e = EtatAppel();
    // Both half-days are asked for, as the roll call's own slot range sets the hours here and the
    // menu's options play no part.
    const EtendueJour j = EtendueDuJour(Date, true, true);
    if (!j.Ouvert) return;
    LeconFeuilleAppel l{};
    if (e.ModeListe == kListeAppelCours) {
        RemplirEnteteCours(l, e.Cours);
    } else {
        // a class's or a group's roll call: its teacher, neither subject nor room
        (e.ModeListe == kListeAppelClasse ? l.Classe : l.Groupe) = e.ClasseOuGroupe;
        l.NomClasseOuGroupe.Affecter(NomClasseOuGroupe(l.Classe, l.Groupe));
        if (e.Professeur) l.Professeurs.Affecter(FormaterNomPrenomProfesseur(e.Professeur, true, false));
    }
    // Slots count from 1 and places from 0, hence the - 1. For a day starting at 20 with the range
    // [3, 5), the lesson runs over places [22, 24). In course mode too the hours come from this
    // range and not from the course.
    l.PlaceDebut = j.PremierePlace + uint32_t(std::max(1, e.Premier)) - 1;
    // A limit below the start is raised to it. The lesson is then empty, and its pupils are listed
    // with no events.
    l.PlaceFin = j.PremierePlace + uint32_t(std::max(e.Premier, e.Limite)) - 1;
    // the pupils the roll call lists
    for (int32_t r = 1; r <= LignesAppelNombre(); ++r) {
        const LigneAppel* a = LigneAppelA(r);
        // Rows that carry no pupil are skipped.
        if (!a || a->Eleve == 0) continue;
        l.Eleve = a->Eleve;
        std::string nom;
        LireNomPrenomEleve(a->Eleve, nom);
        l.NomEleve.Affecter(nom);
        AjouterLecon(l);
    }
}

void TFicheImpAbsenceFeuilleAppel::AjouterLigneVide() {
    lignes_.Nouvelle();
    lignes_.Ajouter();
}

void TFicheImpAbsenceFeuilleAppel::AjouterLigneEleve(const LeconFeuilleAppel& lecon) {
    LigneFeuilleAppel l{};
    l.Genre = kLigneFeuilleEleve;
    l.Eleve = lecon.NomEleve;
    l.NomClasseOuGroupe = lecon.NomClasseOuGroupe;
    l.PlaceDebut = lecon.PlaceDebut;
    l.PlaceFin = lecon.PlaceFin;
    if (lecon.Matiere) l.Matiere.Affecter(LireLibelleMatiere(lecon.Matiere));
    l.Professeurs = lecon.Professeurs;
    l.Remplacement = lecon.Remplacement;
    l.Salle = lecon.Salle;
    PlacesLecon p;
    // The lesson's places count within the week, while the events are stored by absolute place.
    // semaine_ makes the link and must already be set, which ConstruireLignes does before
    // gathering.
    p.S = ConvertirPlaceSemaineEnPlace(int32_t(lecon.PlaceDebut), semaine_);
    // The end is the start plus the duration. Converting PlaceFin itself could land on the next
    // open day, which need not follow in absolute places.
    p.E = p.S + (lecon.PlaceFin - lecon.PlaceDebut);
    // Without the pupils' table, or for an empty lesson, the four texts stay empty but the pupil's
    // line is still added.
    if (TTableStockage* eleves = UniteEleves().Table(); eleves && p.E > p.S) {
        TPositionSauvee garde(eleves);
        // The four walks run on the current pupil, so the table is placed on him first.
        if (StockageAllerAuRecord(eleves, lecon.Eleve)) {
            l.Absence.Affecter(TexteAbsenceLecon(p));
            l.Retard.Affecter(TexteRetardsLecon(p));
            l.Exclusion.Affecter(TexteExclusionLecon(p));
            l.Infirmerie.Affecter(TexteInfirmerieLecon(p));
        }
    }
    LigneFeuilleAppel& n = lignes_.Nouvelle();
    // The new record already holds its number. It is copied into l first because the next
    // assignment overwrites the whole record.
    l.Numero = n.Numero;
    n = l;
    lignes_.Ajouter();
}

void TFicheImpAbsenceFeuilleAppel::FermerFeuille(const std::string& professeurs, uint32_t parPage, bool derniere) {
    // The count covers all sheets so far, yet its remainder gives the lines used on the current
    // page, because each earlier sheet ended exactly at the foot of a page.
    const FinFeuilleAppel f = CalculerFinFeuilleAppel(lignes_.Nombre(), parPage, derniere);
    for (uint32_t i = 0; i < f.Blanches; ++i) AjouterLigneVide();
    if (f.Fermeture) {
        LigneFeuilleAppel& l = lignes_.Nouvelle();
        l.Genre = kLigneFeuilleFermeture;
        // a study hall has no teacher to sign
        if (professeurs != TraduireCle("TvlCoursPermanence")) l.Professeurs.Affecter(professeurs);
        lignes_.Ajouter();
    }
    for (uint32_t i = 0; i < f.Remplissage; ++i) AjouterLigneVide();
}

void TFicheImpAbsenceFeuilleAppel::ConstruireLignes(uint32_t parPage) {
    if (!lignes_.Existe()) return;
    // the lessons live for this building only
    lecons_.clear();
    listees_.clear();
    const EtendueJour j = EtendueDuJour(Date, true, true);
    // Kept for AjouterLigneEleve. On a closed day the gathering methods return at once and no line
    // is written.
    semaine_ = j.Semaine;
    if (ModeAppel) RassemblerLeconsAppel();
    else RassemblerLeconsMenu();

    const int ordre = ModeAppel ? 1 : std::clamp(IndexTri, 1, 3);
    // The lessons are moved to a local list, then both members are emptied again, since a
    // moved-from vector has no guaranteed content.
    std::vector<LeconFeuilleAppel> lecons = std::move(lecons_);
    lecons_.clear();
    listees_.clear();
    std::stable_sort(lecons.begin(), lecons.end(),
                     [ordre](const LeconFeuilleAppel& a, const LeconFeuilleAppel& b) { return OrdreLeconsFeuille(ordre, a, b) < 0; });
    bool premiere = true;
    LeconFeuilleAppel precedente{};
    for (const LeconFeuilleAppel& lecon : lecons) {
        // A sheet changes with the class, the group or the start. The course number isn't
        // compared, so neighbouring lines that share these three stay on one sheet.
        const bool nouvelle = lecon.Classe != precedente.Classe || lecon.Groupe != precedente.Groupe ||
                              lecon.PlaceDebut != precedente.PlaceDebut;
        // The previous lesson is closed with its own teachers before the new one's first pupil is
        // written. The first lesson has nothing before it to close.
        if (!premiere && nouvelle) FermerFeuille(precedente.Professeurs.Texte(), parPage, false);
        AjouterLigneEleve(lecon);
        precedente = lecon;
        premiere = false;
    }
    // The last sheet is closed without filler. With no lesson at all nothing is written.
    if (!premiere) FermerFeuille(precedente.Professeurs.Texte(), parPage, true);
}

// ---- the page band -----------------------------------------------------------------------------

void TFicheImpAbsenceFeuilleAppel::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The old columns are released first, else each call would add five more to the band.
    bande->LibererColonnes();
    // none while the layout is measured
    if (QRVCLReport1.PageEnCours == 0) return;
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursFeuille);
    // Columns count from 1 here and in DessinerCellule, hence the k - 1 on the arrays. Each
    // drawing function keeps its own copy of k.
    for (int k = 1; k <= int(kLargeursFeuille.size()); ++k)
        bande->AjouterColonne(0, 255, kLargeursFeuille[size_t(k - 1)] * echelle,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  DessinerCellule(b, k, ligne, etat, c, rect);
                              });
}

// Makes the line current, which is where DessinerCellule finds its texts.
bool TFicheImpAbsenceFeuilleAppel::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpAbsenceFeuilleAppel::DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                   TRect& rect) {
    if (!lignes_.Existe()) return;
    // Title rows also read the current line, which is why each pupil's line carries the lesson's
    // full heading. A page never starts with a blank or closing line, since a full page receives
    // neither.
    const LigneFeuilleAppel& l = lignes_.Courante();
    const auto entete = [&](const std::string& texte) {
        TRect r = rect;
        // The copy of the rectangle is widened over all the columns, so a heading is drawn from
        // column 1 only. The font size is put back afterwards because the same canvas serves the
        // cells that follow.
        b.CalculerPositionColonnes(r, 1, int32_t(kLargeursFeuille.size()));
        const int taille = c.Font.Size();
        c.Font.SetSize(taille + 2);
        b.DessinerCellule(c, r, texte, DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        c.Font.SetSize(taille);
    };
    if (etat.LigneTitre) {
        const uint32_t P = uint32_t(std::max(1, PlacesParJourGrille()));
        if (ligne == 0 && colonne == 1) {
            std::string t = l.NomClasseOuGroupe.Texte();
            if (!t.empty()) t += " - ";
            t += FormaterDateHeure("dddd d mmmm", TDateTime(Date)) + " " + TraduireCle("EcnImpAbsenceFeuilleAppelDeHeure") + " " +
                 LibelleDebutCreneau(l.PlaceDebut % P) + " " + TraduireCle("EcnImpAbsenceFeuilleAppelA") + " " +
                 LibelleFinAvant(l.PlaceFin % P);
            entete(t);
        } else if (ligne == 1 && colonne == 1) {
            std::string t = l.Matiere.Texte();
            if (!t.empty()) t += " - ";
            t += l.Professeurs.Texte() + l.Remplacement.Texte();
            if (!l.Salle.Texte().empty()) t += " - " + l.Salle.Texte();
            entete(t);
        } else if (ligne == 4) {
            static constexpr const char* kTitres[] = {"EcnImpAbsenceFeuilleAppelTitreColonneEleve", "EcnImpAbsenceFeuilleAppelTitreColonneAbsence",
                                                      "EcnImpAbsenceFeuilleAppelTitreColonneRetard", "EcnImpAbsenceFeuilleAppelTitreColonneExclusion",
                                                      "EcnImpAbsenceFeuilleAppelTitreColonneInfirmerie"};
            TRect r = rect;
            // Lateness and exclusion have a title in row 4 and a subtitle in row 5. The other
            // columns have one title stretched over both rows.
            const bool deuxLignes = colonne != 3 && colonne != 4;
            if (deuxLignes) b.CalculerPositionLignes(r, 4, 5);
            b.DessinerCellule(c, r, TraduireCle(kTitres[colonne - 1]), DT_CENTER | DT_VCENTER, colonne <= 2 ? kQuatreBords : kBordsHautCotes,
                              clSilver, fsBold, clBlack, true);
        } else if (ligne == 5 && (colonne == 3 || colonne == 4)) {
            b.DessinerCellule(c, rect,
                              TraduireCle(colonne == 3 ? "EcnImpAbsenceFeuilleAppelSousTitreColonneRetard"
                                                       : "EcnImpAbsenceFeuilleAppelSousTitreColonneExclusion"),
                              DT_CENTER | DT_VCENTER, kBordsBasCotes, clSilver, 0, clBlack, true);
        }
        return;
    }
    // Nothing is drawn in the rows below the last line read.
    if (!etat.LigneLue) return;
    if (l.Genre == kLigneFeuilleEleve) {
        // In the same order as the column titles, and indexed by the column minus one.
        const ShortString<100>* textes[] = {&l.Eleve, &l.Absence, &l.Retard, &l.Exclusion, &l.Infirmerie};
        b.DessinerCellule(c, rect, textes[colonne - 1]->Texte(), DT_LEFT | DT_VCENTER, kQuatreBords, clWhite, 0, clBlack, true);
    } else if (l.Genre == kLigneFeuilleFermeture && colonne == 1) {
        // The teachers' names run across the full width, aligned to the right, and are drawn once
        // from column 1. Blank lines match neither kind and draw nothing.
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, int32_t(kLargeursFeuille.size()));
        const int taille = c.Font.Size();
        c.Font.SetSize(taille + 2);
        b.DessinerCellule(c, r, l.Professeurs.Texte(), DT_RIGHT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        c.Font.SetSize(taille);
    }
}

// ---- entry points ----------------------------------------------------------------------------------

bool LancerImpressionFeuilleAppel(bool requeteSeule) {
    // The answer is no while the roll call isn't on screen, whether the caller only asks or wants
    // to print. A mere question gets its answer without opening the form.
    if (!EcranAppelAffiche()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpAbsenceFeuilleAppel>(true);
}

bool OuvrirFeuillesAppel() { return OuvrirFicheImpression<TFicheImpAbsenceFeuilleAppel>(false); }

void InitialiserFeuilleAppel() {
    TRegistreCoquille& r = RegistreCoquille();
    TCommandeCoquille c;
    c.Id = "CmdAbsencesFeuillesAppel";
    c.Libelle = "EcnImpAbsenceFeuilleAppelCommande";
    c.Menu = "MenuAffichage";
    c.Ordre = 610;
    c.Onglets = 1u << kOngletVieScolaire;
    c.Executer = [](int32_t) { OuvrirFeuillesAppel(); };
    r.AjouterCommande(std::move(c));
    // the print command asks the roll call while it is shown
    r.AjouterRepondeurImpression("FeuilleAppel", LancerImpressionFeuilleAppel);
}

void FinaliserFeuilleAppel() {
    // The destructor resets the pointer, so a form that is already gone isn't closed a second
    // time.
    if (OuverteFeuilleAppel) OuverteFeuilleAppel->Close();
}

} // namespace tvl
