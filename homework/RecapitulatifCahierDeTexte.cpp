// The notebook recap's rows: the options and the recap period, the build of the rows as values, and
// the texts the list and the printout draw a row with.
#include "homework/RecapitulatifCahierDeTexte.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextLayout>
#include <algorithm>
#include <set>
#include <tuple>
#include <optional>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/LiensCoquille.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "foundation/DateHeure.h"
#include "homework/CahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

// Builds the notebook recap's rows and turns them into text, from options, a period and widths
// kept in three globals. DemandeRecapCahierDeTexteCourante copies those globals into a request;
// LignesRecapCahierDeTexte walks the courses of the class or group, TraiterCours sorts out the
// occurrences to keep, and AjouterOccurrence appends their rows, which are put in display order at
// the end. Rows hold record numbers and line counts, so the text getters read the records again
// when they are called. InitialiserRecapitulatifCahierDeTexte must run before the saved options
// can be read or written, as it registers their block with the user settings.
OptionsRecapCahierDeTexte OptionsRecapCDT;
PeriodeRecapCahierDeTexte PeriodeRecapCDT;
MesuresRecapCahierDeTexte MesuresRecapCDT;

namespace {

using L = LigneRecapCahierDeTexte;
// The name under which the options are registered, and by which they are removed at the end; both
// calls must use the same one.
constexpr char kBlocRecapCahierDeTexte[] = "RecapCahierDeTexte";

// What one build reads once, and the rows as they come with where each block's header is.
struct Construction {
    // A reference, not a copy: the request has to outlive the build.
    const DemandeRecapCahierDeTexte& Demande;
    bool Plusieurs = false;
    bool ParMatiere = false;
    bool Enseignant = false;
    bool ConsulteTout = false;
    std::vector<L> Lignes;
    // Remembers the headers already made, since courses come in the walk's order and a day or
    // subject can come back many times.
    std::set<std::pair<uint32_t, uint8_t>> Entetes; // (group key, header kind)

    const OptionsRecapCahierDeTexte& Options() const { return Demande.Options; }
};

// Rows with the same key stand under one header. A place number and a subject number could be
// equal by chance, but a build uses one kind of key throughout, so the two don't mix.
uint32_t CleDeGroupe(const Construction& c, uint32_t matiere, double date) {
    return c.ParMatiere ? matiere : ConvertirDateEnPlace(date);
}

void AjouterEntete(Construction& c, const Cours& cours, double date) {
    const uint32_t cle = CleDeGroupe(c, cours.Matiere, date);
    const uint8_t genre = c.ParMatiere ? kEnteteRecapMatiere : kEnteteRecapJour;
    // insert answers false in second when the pair is already there, so a second course on the
    // same day adds no header.
    if (!c.Entetes.insert({cle, genre}).second) return;
    L n;
    n.Date = date;
    n.Matiere = cours.Matiere;
    // Read from the current course, so the walk must still stand on that course. Place is left at
    // 0, which the sort relies on to put the header ahead of its group.
    n.Cours = CoursNumeroCourant();
    n.CleGroupe = cle;
    n.GenreEntete = genre;
    n.LignesCourantes = n.LignesDeployees = n.LignesRepliees = 1;
    c.Lignes.push_back(std::move(n));
}

// The common part of an occurrence's two rows.
L Occurrence(const Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    L l;
    l.Date = date;
    l.Matiere = cours.Matiere;
    l.Groupe = cours.Groupe;
    // The course's place is within a week; with the week number it becomes a place in the whole
    // year, so occurrences of different weeks sort by time.
    l.Place = ConvertirPlaceSemaineEnPlace(int32_t(cours.Place), semaine);
    l.Cahier = cahier;
    l.Cours = numeroCours;
    l.CleGroupe = CleDeGroupe(c, cours.Matiere, date);
    return l;
}

void AjouterLigneCours(Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    L l = Occurrence(c, cours, numeroCours, semaine, date, cahier);
    l.LigneCours = 1;
    if (cahier != 0) {
        // Here the two fields count works. In the entry row they count lines of text, so the two
        // rows' values can't be compared or added.
        l.AApprendre = int32_t(CahierDeTexteCompterTravauxAApprendre(cahier));
        l.AFaire = int32_t(CahierDeTexteCompterTravauxAFaire(cahier));
    }
    l.LignesCourantes = l.LignesDeployees = l.LignesRepliees = 1;
    c.Lignes.push_back(std::move(l));
}

void AjouterLigneCahier(Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    const MesuresRecapCahierDeTexte& m = c.Demande.Mesures;
    L l = Occurrence(c, cours, numeroCours, semaine, date, cahier);
    l.LignesCourantes = l.LignesDeployees = l.LignesRepliees = 1;
    // An occurrence without an entry keeps its entry row, one line high, folded or not, with no
    // works.
    if (cahier == 0) {
        c.Lignes.push_back(std::move(l));
        return;
    }
    int32_t apprendre = 0, faire = 0;
    bool avecApprendre = false, avecFaire = false;
    // T is the title's line count and C the content's; these values stand if the record can't be
    // read.
    int32_t T = 1, C = 0;
    if (c.Options().AfficherTravail) {
        for (uint32_t t : CahierDeTexteListerTravaux(cahier)) {
            // Inserting at the lower bound keeps Travaux ascending and without repeats: 5 added to
            // 3, 7 gives 3, 5, 7, and a second 5 changes nothing.
            const auto p = std::lower_bound(l.Travaux.begin(), l.Travaux.end(), t);
            if (p == l.Travaux.end() || *p != t) l.Travaux.insert(p, t);
            const int32_t n = CompterLignesTexteRecap(LireLibelleTravailAFaire(t), m.LargeurTravail, false, m.Police);
            if (TravailAFaireEstAApprendre(t)) {
                apprendre += n;
                avecApprendre = true;
            } else {
                faire += n;
                avecFaire = true;
            }
        }
    }
    if (const auto e = LireEnregistrement<CahierDeTexte>(cahier)) {
        std::string titre = e->Titre.Texte();
        // The replacement title is measured because TitreCahierLigneRecap shows that same text for
        // an untitled entry.
        if (titre.empty()) titre = TraduireCle("TvlAffRecapitulatifCahierDeTexteSansTitre");
        T = CompterLignesTexteRecap(titre, m.LargeurContenu - 15, true, m.Police);
        std::string contenu;
        if (e->Contenu) RecupererTexteChaine(e->Contenu, contenu);
        // Empty content must be skipped here, since CompterLignesTexteRecap answers 1 for an empty
        // text and the row would gain a blank line.
        if (!contenu.empty()) C = CompterLignesTexteRecap(contenu, m.LargeurContenu, false, m.Police);
    }
    l.AApprendre = apprendre;
    l.AFaire = faire;
    // One more line for each kind of work present, for the heading TravauxLigneRecap puts above
    // it. With 2 lines to learn and 3 to do, W is 2 + 3 + 1 + 1 = 7.
    const int32_t W = c.Options().AfficherTravail ? apprendre + faire + (avecApprendre ? 1 : 0) + (avecFaire ? 1 : 0) : 0;
    // Works and text stand side by side, so the taller one sets the height: W = 7 against a title
    // of 1 line and a content of 4 gives 7. Folded, the same row takes the title's single line.
    l.LignesDeployees = std::max(W, T + C);
    l.LignesRepliees = std::max(1, T);
    l.Deploye = c.Options().Deploye ? 1 : 0;
    l.LignesCourantes = l.Deploye ? l.LignesDeployees : l.LignesRepliees;
    c.Lignes.push_back(std::move(l));
}

void AjouterOccurrence(Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    AjouterEntete(c, cours, date);
    AjouterLigneCours(c, cours, numeroCours, semaine, date, cahier);
    AjouterLigneCahier(c, cours, numeroCours, semaine, date, cahier);
}

// Both bounds are cut to whole days and included. The date is not cut: with an end of 45000.75, a
// date of 45000 is kept and 45000.5 is not, so dates are passed without a time of day.
bool DansPeriode(const Construction& c, double date) {
    const PeriodeDates& p = c.Demande.Periode.Dates;
    return date >= std::floor(p.Debut) && date <= std::floor(p.Fin);
}

// Called once per course met by the walk. The course is first tested as a whole (weekday, status,
// teacher, subject), then its occurrences are found from its entries or from the period's weeks,
// depending on UniquementRemplis.
void TraiterCours(Construction& c) {
    const Cours cours = CoursCourant();
    const uint32_t numero = CoursNumeroCourant();
    // At least 1, as it divides on the next line.
    const int32_t ppj = std::max(1, PlacesParJourGrille());
    // The division gives the rank of the worked day: with 10 places a day, place 23 gives rank 2,
    // the third worked day, which is then turned into a weekday from 0 to 6.
    const int32_t jour = TrouverJourDuNiemeJourOuvre(int32_t(cours.Place) / ppj);
    // The range test comes first because the day indexes the seven-element array.
    if (jour < 0 || jour > 6 || !c.Options().Jours[size_t(jour)]) return;
    if (cours.Statut == kCoursPermanence) return;
    // A teacher without the right to consult the notebooks of others sees just the courses they
    // teach.
    if (c.Enseignant && !c.ConsulteTout && !EstProfesseurDuCoursDonne(ProfesseurConnecte, numero)) return;
    // The search needs the request's subjects in ascending order; an unsorted list would lose
    // courses. With no subject chosen nothing matches, and the recap is empty.
    if (!std::binary_search(c.Demande.Matieres.begin(), c.Demande.Matieres.end(), cours.Matiere)) return;

    // Filled occurrences are reached from the course's entries, so weeks without an entry are not
    // visited. An entry is placed in the first week of its week set and skipped when that week is
    // below 1.
    if (c.Options().UniquementRemplis) {
        for (uint32_t cahier : CahiersDeTexteDuCours(numero)) {
            const auto e = LireEnregistrement<CahierDeTexte>(cahier);
            if (!e) continue;
            const int32_t w = TMethodesDomaine::PremiereSemaine(e->Semaines);
            if (w < 1) continue;
            const double d = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(cours.Place), w));
            if (EstSeanceAnnuleeOuRemplacee(numero, w) || !DansPeriode(c, d)) continue;
            AjouterOccurrence(c, cours, numero, w, d, cahier);
        }
        return;
    }
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(c.Demande.Periode.Semaines);
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(c.Demande.Periode.Semaines);
    // A negative first week means there is no week to walk.
    if (premiere < 0) return;
    for (int32_t w = premiere; w <= derniere; ++w) {
        if (!cours.Semaines.Contient(w)) continue;
        const double d = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(cours.Place), w));
        if (!DansPeriode(c, d) || !AdministrationEcrans.EstJourOuvreAnnee(true, d) || EstSeanceAnnuleeOuRemplacee(numero, w))
            continue;
        // The entry is looked up with a set holding this single week. CahierDeTexteNumeroCourant
        // is read after a successful lookup, which sets it; otherwise 0 marks an occurrence with
        // no entry.
        TypeDomaineHebdomadaire seule{};
        seule.Ajouter(w);
        const uint32_t cahier = CahierDeTexteExiste(numero, seule) ? CahierDeTexteNumeroCourant() : 0;
        AjouterOccurrence(c, cours, numero, w, d, cahier);
    }
}

std::optional<CahierDeTexte> CahierDeLigne(const L& l) {
    if (l.Cahier == 0) return std::nullopt;
    return LireEnregistrement<CahierDeTexte>(l.Cahier);
}

std::string SansTabulations(std::string t) {
    std::replace(t.begin(), t.end(), '\t', ' ');
    return t;
}

// Four one-byte blocks, then the seven weekdays, each block prefixed by its size.
void EcrireBloc(FluxBase& flux) {
    const bool options[4] = {OptionsRecapCDT.AfficherTravail, OptionsRecapCDT.UniquementRemplis, OptionsRecapCDT.CoursEnGroupe,
                             OptionsRecapCDT.TriParMatiere};
    for (bool o : options) {
        // The size, 1, on four bytes with the low byte first, then the value: a set option is
        // written 1, 0, 0, 0, 1. LireBloc reads the options back by position, so both arrays must
        // keep the same order. The whole block takes 4 x 5 + 11 = 31 bytes.
        const uint8_t octets[5] = {1, 0, 0, 0, uint8_t(o ? 1 : 0)};
        flux.Ecrire(octets, 5);
    }
    uint8_t jours[4 + 7] = {7, 0, 0, 0};
    for (size_t j = 0; j < 7; ++j) jours[4 + j] = OptionsRecapCDT.Jours[j] ? 1 : 0;
    flux.Ecrire(jours, sizeof jours);
}

// Each byte is widened before its shift, so a high byte of 128 or more doesn't overflow a signed
// int.
uint32_t LireTaille(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool LireBloc(const uint8_t* octets, size_t taille) {
    const auto& v = ReglagesUtilisateur.Version;
    // Settings from a version below 9 are refused before any option is touched.
    if (v[0] < 9) return false;
    bool* options[4] = {&OptionsRecapCDT.AfficherTravail, &OptionsRecapCDT.UniquementRemplis, &OptionsRecapCDT.CoursEnGroupe,
                        &OptionsRecapCDT.TriParMatiere};
    size_t p = 0;
    for (bool* o : options) {
        // p moves on after 5 bytes were found to be there, so taille - p can't wrap below zero.
        if (taille - p < 5 || LireTaille(octets + p) != 1) return false;
        *o = octets[p + 4] != 0;
        p += 5;
    }
    // Without a valid weekday block the reading still succeeds, with every day on: a block of 20
    // bytes gives its four options and all seven days.
    if (taille - p < 4 + 7 || LireTaille(octets + p) != 7) {
        InitialiserJoursRecapCahierDeTexte();
        return true;
    }
    for (size_t j = 0; j < 7; ++j) OptionsRecapCDT.Jours[j] = octets[p + 4 + j] != 0;
    return true;
}

} // namespace

// ---------------------------------------------------------------- options and period

void InitialiserOptionsRecapCahierDeTexte() {
    // Also resets the two options that are not saved, Deploye and CoursAAfficher.
    OptionsRecapCDT = OptionsRecapCahierDeTexte{};
}

void InitialiserJoursRecapCahierDeTexte() { OptionsRecapCDT.Jours.fill(true); }

void DonnerDatesRecap() { DomaineDonnerDates(PeriodeRecapCDT.Semaines, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin); }

bool PrendreSemainesRecap(TObjetDomaine& selecteur, const int& rafraichissements) {
    TCustomDomaine* d = selecteur.LireDomaine(1);
    if (!d) return false;
    if (d->Domaine.EstVide()) {
        // an empty choice is undone
        d->DefinirDomaine(PeriodeRecapCDT.Semaines);
        selecteur.Invalidate();
        return false;
    }
    PeriodeRecapCDT.Semaines = d->Domaine;
    DonnerDatesRecap();
    // The counter is taken by reference because the chooser's update may raise it during the call.
    // If it goes from 4 to 5, the screen has been refreshed and the answer is false; if it stays
    // at 4, the answer is true and the caller refreshes.
    const int avant = rafraichissements;
    if (PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeRecapCDT.Dates);
    return avant == rafraichissements;
}

void InitialiserDomaineRecap(TObjetDomaine& objetDomaine) {
    // Done before the selector is prepared, so that it opens on the current week and not on an
    // empty choice.
    if (PeriodeRecapCDT.Semaines.EstVide()) DomaineSemaineDuJour(PeriodeRecapCDT.Semaines);
    PreparerChoixSemainesAnnee(objetDomaine, meDomaineCommeListe, PeriodeRecapCDT.Semaines);
    DonnerDatesRecap();
}

// The reverse of DonnerDatesRecap: the weeks are derived from the dates. That function must not be
// called here, as it would replace the chosen days by the dates of the whole weeks.
void PrendrePeriodeRecap(const PeriodeDates& p, TObjetDomaine* selecteur) {
    PeriodeRecapCDT.Dates = {std::floor(p.Debut), std::floor(p.Fin)};
    PeriodeRecapCDT.Semaines = TMethodesDomaine::DomaineEntreDates(PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OrigineGrille());
    if (!selecteur) return;
    if (TCustomDomaine* d = selecteur->LireDomaine(1)) {
        d->DefinirDomaine(PeriodeRecapCDT.Semaines);
        selecteur->Invalidate();
    }
}

// The canvas keeps this brush colour, bold style and black text after the call, so a caller that
// goes on drawing sets its own. DT_NOPREFIX makes an ampersand in the title show as written.
void DessinerTitreColonneRecap(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond, const char* cle) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clBlack);
    vcl::TRect t = r;
    c.DrawText(TraduireCle(cle), t, vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
}

void PlacerRecapSurSemaineCourante() {
    TypeDomaineHebdomadaire s{};
    DomaineSemaineDuJour(s);
    // When the set is already the current week nothing is touched, so narrower dates taken by
    // PrendrePeriodeRecap stay.
    if (s == PeriodeRecapCDT.Semaines) return;
    PeriodeRecapCDT.Semaines = s;
    DonnerDatesRecap();
    // the period chooser docked in the notebook view is the recap's
    if (OngletCourant == kOngletCahierDeTexte && PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeRecapCDT.Dates);
}

// ---------------------------------------------------------------- rows

DemandeRecapCahierDeTexte DemandeRecapCahierDeTexteCourante(const CibleRecapCahierDeTexte& cible, const std::vector<uint32_t>& matieres) {
    // Everything is copied, so later changes to the options or period don't reach a request
    // already made. The subjects must come sorted.
    return {cible, matieres, OptionsRecapCDT, PeriodeRecapCDT, MesuresRecapCDT};
}

std::vector<LigneRecapCahierDeTexte> LignesRecapCahierDeTexte(const DemandeRecapCahierDeTexte& demande) {
    const CibleRecapCahierDeTexte& cible = demande.Cible;
    if (cible.Numero == 0) return {};
    Construction c{demande, false, false, false, false, {}, {}};
    c.Plusieurs = demande.Matieres.size() > 1;
    // With a single subject the sort by subject is ignored, and the headers are days.
    c.ParMatiere = c.Plusieurs && demande.Options.TriParMatiere;
    c.Enseignant = ModeEnseignant();
    // The right is asked for in teacher mode alone, where ProfesseurConnecte is meaningful.
    c.ConsulteTout = c.Enseignant && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) != 0;
    const ActionCours action = [&c] {
        TraiterCours(c);
        return false;
    };
    const double debut = demande.Periode.Dates.Debut, fin = demande.Periode.Dates.Fin;
    // A group is walked for itself and ignores CoursEnGroupe; that option decides, for a class,
    // whether its groups' courses are walked too.
    if (cible.Groupes) ParcourirCoursDeGroupeEntreDates(cible.Numero, action, false, debut, fin);
    else if (demande.Options.CoursEnGroupe) ParcourirCoursDeClasseEtGroupes(cible.Numero, action, false, debut, fin);
    else ParcourirCoursDeClasseEntreDates(cible.Numero, action, false, debut, fin);
    // display order; rows of equal keys (none but two courses of one group at one place) as they came
    std::vector<L>& v = c.Lignes;
    // The complement puts flagged rows first: 1 becomes 254 and 0 becomes 255. A header has place
    // 0 and opens its key's rows; at one place the whole class, group 0, comes before the groups,
    // and a course row before its entry row.
    std::stable_sort(v.begin(), v.end(), [](const L& a, const L& b) {
        return std::tuple(a.CleGroupe, a.Place, uint8_t(~a.GenreEntete), a.Groupe, uint8_t(~a.LigneCours)) <
               std::tuple(b.CleGroupe, b.Place, uint8_t(~b.GenreEntete), b.Groupe, uint8_t(~b.LigneCours));
    });
    // v is a reference to a member, so a plain return would copy every row.
    return std::move(v);
}

int32_t CompterLignesTexteRecap(const std::string& texte, int largeur, bool gras, int police) {
    if (texte.empty()) return 1;
    largeur = std::max(1, largeur);
    // Qt can't measure fonts without a QGuiApplication, so the count is then an estimate from the
    // text's length.
    if (!QGuiApplication::instance()) {
        // without a display the width of an average character: 6 pixels at 8 points
        const int parLigne = std::max(1, largeur * 8 / (6 * std::max(1, police)));
        int32_t n = 0;
        size_t debut = 0;
        for (;;) {
            const size_t fin = texte.find_first_of("\r\n", debut);
            const size_t longueur = (fin == std::string::npos ? texte.size() : fin) - debut;
            n += std::max<int32_t>(1, int32_t((longueur + size_t(parLigne) - 1) / size_t(parLigne)));
            if (fin == std::string::npos) break;
            // A carriage return followed by a line feed is one break, and either alone is one too.
            // A break at the end of the text adds an empty last line, as the split does in the
            // measured count below.
            debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        }
        return std::max(1, n);
    }
    QFont fonte("Arial");
    fonte.setPointSize(std::max(1, police));
    fonte.setBold(gras);
    QString t = win::ToQString(texte);
    // The pairs must be replaced before the lone carriage returns; otherwise a pair would become
    // two breaks and count a line too many.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    int32_t n = 0;
    for (const QString& paragraphe : t.split(QChar('\n'))) {
        QTextLayout mise(paragraphe, fonte);
        QTextOption o;
        // A word wider than the column is cut, so it adds lines and doesn't run over the edge.
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        mise.setTextOption(o);
        mise.beginLayout();
        int32_t lignes = 0;
        for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
            // The width must be set before the next createLine, since it decides where that next
            // line starts.
            l.setLineWidth(largeur);
            ++lignes;
        }
        mise.endLayout();
        // An empty paragraph still takes one line.
        n += std::max(1, lignes);
    }
    return std::max(1, n);
}

// ---------------------------------------------------------------- getters

void LireTexteCahierNonRempli(std::string& texte) { texte = TraduireCle("TvlAffRecapitulatifCahierDeTexteCahierNonRempli"); }

std::string CategorieLigneRecap(const L& l) {
    const auto e = CahierDeLigne(l);
    // Empty when the row has no entry or the entry no category, which lets callers leave out the
    // separator.
    return e && e->Categorie != 0 ? LireLibelleCategorieCahierDeTexte(e->Categorie) : std::string();
}

std::string DateLigneRecap(const L& l) { return FormaterDateHeure("dddd d mmmm", l.Date); }

std::string MatiereLigneRecap(const L& l) { return LireLibelleMatiere(l.Matiere); }

// A row that is not a subject header gets its day, course and entry rows included.
std::string LibelleTitreLigneRecap(const L& l) { return l.GenreEntete == kEnteteRecapMatiere ? MatiereLigneRecap(l) : DateLigneRecap(l); }

std::string LibelleCoursLigneRecap(const L& l, bool plusieursMatieres, bool triParMatiere) {
    std::string debut, fin;
    RecupererLibelleHeureDebutAbsolue(int32_t(l.Place), debut);
    RecupererLibelleHeureFin(int32_t(l.Place + CoursLireDuree(l.Cours)), fin);
    // \xE0 is the letter à in Windows-1252, as these strings are single-byte until win::ToQString;
    // the space after it also ends the escape.
    std::string t = debut + " \xE0 " + fin;
    // The label adds what the header doesn't say: the date under a subject, the subject under a
    // day. With one subject neither is added.
    if (plusieursMatieres && triParMatiere) t += " - " + DateLigneRecap(l);
    else if (plusieursMatieres) t += " - " + MatiereLigneRecap(l);
    const std::string categorie = CategorieLigneRecap(l);
    if (!categorie.empty()) t += " - " + categorie;
    return t;
}

// The group's name for a group course, then the teachers' names joined by commas under a singular
// or plural label. A row without a course gives an empty text.
std::string InfoCoursLigneRecap(const L& l) {
    if (l.Cours == 0) return {};
    std::string t;
    if (l.Groupe != 0) {
        std::string nom;
        GroupeDonnerNomDe(l.Groupe, nom);
        t = TraduireCle("TvlConstGroupe") + " : " + nom + " - ";
    }
    t += TraduireCle(CoursAPlusieursProfesseurs(l.Cours) ? "TvlConstProfesseurs" : "TvlConstProfesseur") + " : ";
    std::string noms;
    for (uint32_t p : ListerProfesseursDuCours(l.Cours)) {
        if (!noms.empty()) noms += ",";
        noms += FormaterNomPrenomProfesseur(p, false, true);
    }
    return t + noms;
}

std::string TitreCahierLigneRecap(const L& l) {
    const auto e = CahierDeLigne(l);
    std::string t = e ? e->Titre.Texte() : std::string();
    // A row without an entry also gets the untitled text, so callers wanting the "not filled" text
    // test Cahier first.
    return t.empty() ? TraduireCle("TvlAffRecapitulatifCahierDeTexteSansTitre") : t;
}

std::string ContenuLigneRecap(const L& l) {
    const auto e = CahierDeLigne(l);
    std::string t;
    if (e && e->Contenu) RecupererTexteChaine(e->Contenu, t);
    return SansTabulations(t);
}

// The separator is put between two parts that both have text, so an entry without content doesn't
// end with one.
std::string TitreEtContenuLigneRecap(const L& l, const std::string& separateur) {
    std::string t = TitreCahierLigneRecap(l);
    const std::string categorie = CategorieLigneRecap(l);
    if (!categorie.empty()) t += " - " + categorie;
    const std::string contenu = ContenuLigneRecap(l);
    if (t.empty()) return contenu;
    return contenu.empty() ? t : t + separateur + contenu;
}

// Works are split into two texts under their own headings, to learn first, in the order of
// Travaux. With "|" as separator, one work a to learn and one work b to do give the first heading,
// "| -a|", the second heading, then "| -b".
std::string TravauxLigneRecap(const L& l, const std::string& separateur) {
    std::string aApprendre, aFaire;
    bool avecApprendre = false, avecFaire = false;
    for (const uint32_t t : l.Travaux) {
        std::string& cible = TravailAFaireEstAApprendre(t) ? aApprendre : aFaire;
        (TravailAFaireEstAApprendre(t) ? avecApprendre : avecFaire) = true;
        cible += separateur + " -" + LireLibelleTravailAFaire(t);
    }
    std::string r;
    if (avecApprendre) r = TraduireCle("TvlTravailAFaireGenreAApprendre") + aApprendre;
    if (avecFaire) {
        if (!r.empty()) r += separateur;
        r += TraduireCle("TvlTravailAFaireGenreAFaire") + aFaire;
    }
    return r;
}

std::string GenresTravauxLigneRecap(const L& l) {
    std::string r;
    // Tests for more than zero, so it suits course rows, which count works, and entry rows, which
    // count lines.
    if (l.AApprendre > 0) r = TraduireCle("TvlTravailAFaireGenreAApprendre");
    if (l.AFaire > 0) {
        if (!r.empty()) r += " - ";
        r += TraduireCle("TvlTravailAFaireGenreAFaire");
    }
    return r;
}

void InitialiserRecapitulatifCahierDeTexte() {
    // The defaults come first, so the options hold usable values even if no saved block is read.
    // The last function given to the registration puts the same defaults back.
    InitialiserOptionsRecapCahierDeTexte();
    PeriodeRecapCDT = {};
    AjouterBlocParametresUtilisateurOctets(
        kBlocRecapCahierDeTexte, 1, [](const uint8_t* octets, size_t taille, uint16_t) { return LireBloc(octets, taille); },
        EcrireBloc, [] { InitialiserOptionsRecapCahierDeTexte(); });
}

void FinaliserRecapitulatifCahierDeTexte() {
    // Removes the block whose functions read and write this file's globals; the options keep their
    // values, and the period is emptied.
    RetirerBlocParametresUtilisateur(kBlocRecapCahierDeTexte);
    PeriodeRecapCDT = {};
}

} // namespace tvl
