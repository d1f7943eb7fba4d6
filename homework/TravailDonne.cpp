// The work given per teacher's rows: their build as values and the texts the list and the printout
// draw a row with.
#include "homework/TravailDonne.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "foundation/DateHeure.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

// Compares whole days, so the times held in the bounds do not count and both end days are
// included. With Debut 45000.5 and Fin 45006.0, a work due at 45000.0 passes (45000.0 >= 45000)
// and one due at 45006.75 passes too (45006 <= 45006), while 45007.0 is left out.
bool DansPeriodeTravailDonne(const DemandeTravailDonne& d, double date) {
    return date >= std::floor(d.Debut) && std::floor(date) <= std::floor(d.Fin);
}

// The rows as they come, and what tells a header or a work already there.
struct ConstructionTravailDonne {
    // Held by reference: the request has to outlive the construction, which is the case for the
    // local built in LignesTravailDonne.
    const DemandeTravailDonne& Demande;
    std::vector<LigneTravailDonne> Lignes;
    std::set<std::pair<double, uint32_t>> Entetes; // (due date, subject; 0 the day's)
    std::set<std::pair<uint32_t, uint32_t>> Travaux; // (work, entry)

    // Subject 0 asks for the day's header, any other value for a subject's header under that day.
    // The set makes repeated calls harmless, so AjouterTravail can ask for its headers before each
    // work without knowing whether they exist.
    void AjouterEntete(double echeance, uint32_t place, uint32_t matiere) {
        if (!Entetes.insert({echeance, matiere}).second) return;
        LigneTravailDonne l;
        l.Echeance = echeance;
        l.Place = place;
        l.Matiere = matiere;
        l.EnteteJour = matiere == 0 ? 1 : 0;
        l.EnteteMatiere = matiere == 0 ? 0 : 1;
        l.Lignes = 1;
        Lignes.push_back(std::move(l));
    }

    // Pushes the day's header, then the subject's when there are several subjects, then the work.
    // This order matters: the later sort is stable and keeps a subject's header ahead of its works
    // only because it was pushed first.
    void AjouterTravail(const TravailAFaire& t, uint32_t travail, uint32_t cahier, uint32_t matiere, bool plusieurs) {
        const uint32_t place = ConvertirDateEnPlace(t.DateEcheance);
        AjouterEntete(t.DateEcheance, place, 0);
        if (plusieurs) AjouterEntete(t.DateEcheance, place, matiere);
        // One row per work and entry pair: a pair met again during the walk stops here, before the
        // costlier line count and document reading.
        if (!Travaux.insert({travail, cahier}).second) return;
        LigneTravailDonne l;
        l.Echeance = t.DateEcheance;
        l.Travail = travail;
        l.Cahier = cahier;
        l.Place = place;
        l.Matiere = matiere;
        // Counted with the width and font size of the request, so the row height fits the screen
        // or printout that asked for it.
        l.Lignes = CompterLignesTexteRecap(t.Libelle.Texte(), Demande.LargeurDescription, false, Demande.Police);
        TTableauIndices documents;
        TravailAFaireListerDocuments(travail, documents, 0);
        for (int32_t i = 1; i <= documents.NombreElements(); ++i) {
            std::vector<uint32_t>& liste = DocumentJointEstFichier(documents[i]) ? l.Fichiers : l.Sites;
            // each once, ascending, as a set of record numbers keeps them
            const auto p = std::lower_bound(liste.begin(), liste.end(), uint32_t(documents[i]));
            if (p == liste.end() || *p != uint32_t(documents[i])) liste.insert(p, uint32_t(documents[i]));
        }
        Lignes.push_back(std::move(l));
    }
};

// Joins the labels with commas in the order of the list. A document that can no longer be read is
// skipped before the separator is added, so no stray comma is left.
std::string LibellesTravailDonne(const std::vector<uint32_t>& documents) {
    std::string r;
    for (uint32_t d : documents) {
        const auto doc = LireEnregistrement<DocumentJoint>(d);
        if (!doc) continue;
        if (!r.empty()) r += ", ";
        r += doc->Libelle.Texte();
    }
    return r;
}

} // namespace

// Combines the place of the course within its week with the first week of the entry. Returns 0 for
// entry 0, an unreadable entry or course, or an entry without a week; callers take 0 as no date.
double DateDonneCahier(uint32_t cahier) {
    const auto e = cahier ? LireEnregistrement<CahierDeTexte>(cahier) : std::nullopt;
    if (!e) return 0;
    const auto c = LireEnregistrement<Cours>(e->Cours);
    const int32_t w = TMethodesDomaine::PremiereSemaine(e->Semaines);
    if (!c || w < 1) return 0;
    return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place), w));
}

std::vector<uint32_t> ListerMatieresTravailDonne(const CibleTravailDonne& c, double debut, double fin) {
    if (c.Numero == 0 || c.Professeur == 0) return {};
    // The number goes in the class slot or the group slot, and the other slot gets 0.
    return ListerMatieresProfesseur(c.Professeur, c.Groupes ? 0 : c.Numero, c.Groupes ? c.Numero : 0, debut, fin);
}

std::vector<LigneTravailDonne> LignesTravailDonne(const DemandeTravailDonne& demande) {
    const CibleTravailDonne& c = demande.Cible;
    const bool plusieurs = demande.Matieres.size() > 1;
    const uint32_t professeur = c.Professeur;
    if (c.Numero == 0 || professeur == 0) return {};
    ConstructionTravailDonne construction{demande, {}, {}, {}};
    // Run by the walk for each course; it reads the course through the walk's current-course
    // functions, so it has no meaning outside ParcourirCoursDeGroupe or ParcourirCoursDeClasse.
    const ActionCours action = [&] {
        const uint32_t cours = CoursNumeroCourant();
        if (!EstProfesseurDuCoursDonne(professeur, cours)) return false;
        const uint32_t matiere = CoursCourant().Matiere;
        for (uint32_t cahier : CahiersDeTexteDuCours(cours))
            for (uint32_t travail : CahierDeTexteListerTravaux(cahier)) {
                const auto t = LireEnregistrement<TravailAFaire>(travail);
                if (t && t->DateEcheance > 0 && DansPeriodeTravailDonne(demande, t->DateEcheance)) construction.AjouterTravail(*t, travail, cahier, matiere, plusieurs);
            }
        return false;
    };
    if (c.Groupes) ParcourirCoursDeGroupe(c.Numero, action);
    else ParcourirCoursDeClasse(c.Numero, action);
    std::vector<LigneTravailDonne>& v = construction.Lignes;
    // Day headers have subject 0 and so come first in their day. For one place with subjects 3 and
    // 7, the order is day header, header 3, works of 3, header 7, works of 7.
    std::stable_sort(v.begin(), v.end(), [](const LigneTravailDonne& x, const LigneTravailDonne& y) {
        return x.Place != y.Place ? x.Place < y.Place : x.Matiere < y.Matiere;
    });
    // The move is needed because v is a reference to a member: returning it plainly would copy
    // every row.
    return std::move(v);
}

// ---------------------------------------------------------------- getters

std::string TitreJourLigneTravail(const LigneTravailDonne& l) {
    return " " + TraduireCle("EcnAffRecapitulatifCahierTextePourLe") + " " + FormaterDateHeure("dddd d mmmm", l.Echeance);
}

std::string TitreMatiereLigneTravail(const LigneTravailDonne& l) { return "  " + LireLibelleMatiere(l.Matiere); }

std::string TexteLigneTravail(const LigneTravailDonne& l) { return l.Travail ? LireLibelleTravailAFaire(l.Travail) : std::string(); }

double DateDonneLigneTravail(const LigneTravailDonne& l) { return DateDonneCahier(l.Cahier); }

std::string DateCahierLigneTravail(const LigneTravailDonne& l) {
    // Headers have entry 0, which gives date 0 and so an empty text.
    const double d = DateDonneLigneTravail(l);
    return d > 0 ? DateEnTexteCourt(d) : std::string();
}

std::string DocumentsLigneTravail(const LigneTravailDonne& l) { return LibellesTravailDonne(l.Fichiers); }

std::string SitesLigneTravail(const LigneTravailDonne& l) { return LibellesTravailDonne(l.Sites); }

void InitialiserTravailDonne() {}

void FinaliserTravailDonne() {}

} // namespace tvl
