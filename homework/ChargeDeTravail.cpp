// The workload's rows: the two builds as values (through the due-date index, and the course walk it
// is checked against) and the texts the list and the printout draw a row with.
#include "homework/ChargeDeTravail.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "foundation/DateHeure.h"
#include "objectdb/TableauIndices.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

using LCharge = LigneChargeDeTravail;

// The rows as they come, and where each (due place, subject, given day, given header, day header)
// already is.
struct ConstructionCharge {
    // Held by reference, so the request must outlive the builder; both builds below use it within
    // the call that received the request.
    const DemandeChargeDeTravail& Demande;
    std::vector<LCharge> Lignes;
    // Ranks in Lignes rather than pointers, which would dangle when the vector grows.
    std::map<std::tuple<uint32_t, uint32_t, double, uint8_t, uint8_t>, size_t> Rangs;

    // Whole days are compared, so the time of day counts for nothing: with Debut 100.6 and Fin
    // 102, the dates 100.2 and 102.9 are both in. A date of 0 or less is refused whatever the
    // bounds.
    bool DansPeriode(double date) const {
        return date > 0 && date >= std::floor(Demande.Debut) && std::floor(date) <= std::floor(Demande.Fin);
    }

    // The row of that key, made from the model when it is not there yet.
    LCharge& Ligne(uint32_t place, uint32_t matiere, double donne, uint8_t enteteDonne, uint8_t enteteJour, LCharge&& modele) {
        // emplace offers the rank a new row would get; if the key is there already, the old rank
        // comes back and the model is dropped. The reference returned holds until the next row is
        // added.
        const auto [p, nouveau] = Rangs.emplace(std::tuple(place, matiere, donne, enteteDonne, enteteJour), Lignes.size());
        if (nouveau) Lignes.push_back(std::move(modele));
        return Lignes[p->second];
    }

    // Called for each work, yet a day gets one header, since the key holds nothing but the due
    // place and the header flag. Subject and given date stay 0, which sorts the header ahead of
    // the rows that have a subject.
    void AjouterEnteteJour(double echeance, uint32_t place) {
        LCharge n;
        n.Echeance = echeance;
        n.PlaceEcheance = place;
        n.EnteteJour = 1;
        n.Lignes = 1;
        Ligne(place, 0, 0, 0, 1, std::move(n));
    }

    void AjouterProfesseurs(double echeance, uint32_t place, uint32_t matiere, double donne, uint32_t cours) {
        LCharge n;
        n.Echeance = echeance;
        n.DateDonne = donne;
        n.Matiere = matiere;
        n.PlaceEcheance = place;
        n.EnteteDonne = 1;
        n.Lignes = 1;
        // The reference stays good through the loop, which adds no row. Several courses can share
        // this header, hence the merging of their teachers.
        std::vector<uint32_t>& profs = Ligne(place, matiere, donne, 1, 0, std::move(n)).Professeurs;
        for (uint32_t p : ListerProfesseursDuCours(cours)) {
            // Sorted insertion keeps the list ascending without duplicates: 5 into {3, 8} gives
            // {3, 5, 8}, and a second 8 changes nothing.
            const auto i = std::lower_bound(profs.begin(), profs.end(), p);
            if (i == profs.end() || *i != p) profs.insert(i, p);
        }
    }

    // Measures the work, then adds it to the content row, whose key has both header flags at 0.
    // The row's counts must be raised before w is moved into its list.
    void AjouterAuContenu(const TravailAFaire& t, uint32_t travail, double echeance, uint32_t place, uint32_t matiere, double donne) {
        TravailCharge w;
        w.Travail = travail;
        TTableauIndices documents;
        TravailAFaireListerDocuments(travail, documents, 0);
        // Indices run from 1 here, not 0.
        for (int32_t i = 1; i <= documents.NombreElements(); ++i) {
            w.Documents.push_back(uint32_t(documents[i]));
            ++(DocumentJointEstFichier(documents[i]) ? w.Fichiers : w.Sites);
        }
        // The text is wrapped in what the heading leaves of the column, 625 - 80 = 545 with the
        // default widths.
        w.LignesTexte = CompterLignesTexteRecap(t.Libelle.Texte(), Demande.Mesures.LargeurDescription - Demande.Mesures.LargeurEntete, false,
                                                Demande.Mesures.Police);
        // The largest of the three sets the height: 3 text lines, 1 file and 2 links make 3 lines,
        // not 6.
        w.Lignes = std::max({w.LignesTexte, w.Fichiers, w.Sites});
        const bool apprendre = t.Genre == kTravailAApprendre;
        LCharge n;
        n.Echeance = echeance;
        n.DateDonne = donne;
        n.Matiere = matiere;
        n.PlaceEcheance = place;
        LCharge& l = Ligne(place, matiere, donne, 0, 0, std::move(n));
        (apprendre ? l.LignesApprendre : l.LignesFaire) += w.Lignes;
        l.Lignes = l.LignesApprendre + l.LignesFaire;
        (apprendre ? l.AApprendre : l.AFaire).push_back(std::move(w));
    }

    // One work of a course of the class, its entry and the course read.
    void AjouterTravail(const TravailAFaire& t, uint32_t travail, uint32_t cahier, const Cours& cours, uint32_t numeroCours) {
        const double echeance = t.DateEcheance;
        // The same place goes to the three calls below, which is what keeps a day's header, given
        // headers and content rows together once sorted.
        const uint32_t place = ConvertirDateEnPlace(echeance);
        const double donne = DateDonneCahier(cahier);
        AjouterEnteteJour(echeance, place);
        AjouterProfesseurs(echeance, place, cours.Matiere, donne, numeroCours);
        AjouterAuContenu(t, travail, echeance, place, cours.Matiere, donne);
    }

    // Display order; rows of equal keys (none but a day header and a subject-less row) as they came.
    std::vector<LCharge> Rangees() && {
        // The flag is inverted to put a given header before its content row: 1 becomes 254 and 0
        // becomes 255.
        std::stable_sort(Lignes.begin(), Lignes.end(), [](const LCharge& a, const LCharge& b) {
            return std::tuple(a.PlaceEcheance, a.Matiere, a.DateDonne, uint8_t(~a.EnteteDonne)) <
                   std::tuple(b.PlaceEcheance, b.Matiere, b.DateDonne, uint8_t(~b.EnteteDonne));
        });
        // A plain return would copy a member, so the move is spelled out; it empties the builder,
        // which is why the method asks for an rvalue.
        return std::move(Lignes);
    }
};

// The class's courses of the year in the walk's order (study courses left out), with their rank.
std::vector<std::pair<uint32_t, Cours>> CoursDeLAnneeCharge(uint32_t classe) {
    // The records are copied out of the walk, so that the builds can use them after the current
    // course has changed.
    std::vector<std::pair<uint32_t, Cours>> v;
    const CalendrierBase annee = LireCalendrier();
    ParcourirCoursDeClasseEtGroupes(
        classe,
        [&] {
            if (CoursCourant().Statut != kCoursPermanence) v.emplace_back(CoursNumeroCourant(), CoursCourant());
            return false;
        },
        false, annee.PremierJour, annee.DernierJour);
    return v;
}

} // namespace

// The order in which these three nested walks meet the works is the one the other build reproduces
// with its ranks.
std::vector<LigneChargeDeTravail> LignesChargeDeTravailParCours(const DemandeChargeDeTravail& demande) {
    ConstructionCharge c{demande, {}, {}};
    if (demande.Classe == 0) return {};
    for (const auto& [numero, cours] : CoursDeLAnneeCharge(demande.Classe))
        for (uint32_t cahier : CahiersDeTexteDuCours(numero))
            for (uint32_t travail : CahierDeTexteListerTravaux(cahier)) {
                const auto t = LireEnregistrement<TravailAFaire>(travail);
                if (t && c.DansPeriode(t->DateEcheance)) c.AjouterTravail(*t, travail, cahier, cours, numero);
            }
    return std::move(c).Rangees();
}

// Starts from the works due in the period instead of from the courses, then sorts them by rank,
// since the order of arrival decides the order of the works inside a content row. The period is
// left to TravauxAFaireEntreDates; DansPeriode is not called here.
std::vector<LigneChargeDeTravail> LignesChargeDeTravail(const DemandeChargeDeTravail& demande) {
    if (demande.Classe == 0) return {};
    ConstructionCharge construction{demande, {}, {}};
    const std::vector<std::pair<uint32_t, Cours>> cours = CoursDeLAnneeCharge(demande.Classe);
    std::unordered_map<uint32_t, uint32_t> rangCours;
    for (uint32_t i = 0; i < cours.size(); ++i) rangCours.emplace(cours[i].first, i);

    // The works due in the period whose entry's course is the class's, then put in the order the
    // course walk meets them: course, entry within the course, work within the entry.
    struct TrouveCharge {
        uint32_t Rang, Cahier, Travail;
    };
    std::vector<TrouveCharge> trouves;
    for (const auto& [numero, t] : TravauxAFaireEntreDates(demande.Debut, demande.Fin)) {
        const auto e = LireEnregistrement<CahierDeTexte>(t.CahierDeTexte);
        if (!e) continue;
        // No rank means a course outside the list above, such as another class's or a study
        // course, and the work is dropped.
        const auto r = rangCours.find(e->Cours);
        if (r != rangCours.end()) trouves.push_back({r->second, t.CahierDeTexte, numero});
    }
    if (trouves.empty()) return {};

    std::unordered_map<uint32_t, uint32_t> rangCahier, rangTravail;
    std::unordered_map<uint32_t, bool> coursVus;
    for (const TrouveCharge& f : trouves) {
        const uint32_t numeroCours = cours[f.Rang].first;
        // True at the first work found for a course, so its entries are listed once.
        if (coursVus.emplace(numeroCours, true).second) {
            uint32_t i = 0;
            for (uint32_t cahier : CahiersDeTexteDuCours(numeroCours)) rangCahier.emplace(cahier, i++);
        }
        // One listing ranks the entry's works together, and its later works find their rank
        // already there.
        if (!rangTravail.count(f.Travail)) {
            uint32_t i = 0;
            for (uint32_t travail : CahierDeTexteListerTravaux(f.Cahier)) rangTravail.emplace(travail, i++);
        }
    }
    // Ranks (2, 0, 5) come before (2, 1, 0): the entry weighs more than the work.
    auto cle = [&](const TrouveCharge& f) { return std::tuple(f.Rang, rangCahier[f.Cahier], rangTravail[f.Travail]); };
    std::sort(trouves.begin(), trouves.end(), [&](const TrouveCharge& a, const TrouveCharge& b) { return cle(a) < cle(b); });
    for (const TrouveCharge& f : trouves) {
        // Read again because TrouveCharge keeps numbers alone; a work that cannot be read is left
        // out.
        const auto t = LireEnregistrement<TravailAFaire>(f.Travail);
        if (t) construction.AjouterTravail(*t, f.Travail, f.Cahier, cours[f.Rang].second, cours[f.Rang].first);
    }
    return std::move(construction).Rangees();
}

// ---------------------------------------------------------------- getters

std::string TitreJourCharge(const LigneChargeDeTravail& l) {
    return TraduireCle("TvlAffChargeDeTravailDesClassesPourLe") + " " + FormaterDateHeure("dddd d mmmm", l.Echeance);
}

// The caller carries precedent from row to row, so that the rows under a day header keep that
// day's title.
std::string TitreLigneCharge(const LigneChargeDeTravail& l, const std::string& precedent) {
    return l.EnteteJour == 1 ? TitreJourCharge(l) : precedent;
}

std::string MatiereLigneCharge(const LigneChargeDeTravail& l) { return LireLibelleMatiere(l.Matiere); }

std::string DonneLeLigneCharge(const LigneChargeDeTravail& l) {
    return TraduireCle("TvlAffChargeDeTravailDesClassesDonnele") + " " + FormaterDateHeure("dd/mm", l.DateDonne);
}

std::string ProfesseursLigneCharge(const LigneChargeDeTravail& l) {
    // Without a teacher the introductory word would stand alone, so the whole text is empty.
    if (l.Professeurs.empty()) return {};
    std::string r = TraduireCle("TvlAffChargeDeTravailDesClassesPar") + " ";
    for (size_t i = 0; i < l.Professeurs.size(); ++i) {
        if (i > 0) r += ", ";
        r += FormaterNomProfesseur(l.Professeurs[i], true, 5);
    }
    return r;
}

void AjouterGenreAApprendreCharge(std::string& texte) { texte += TraduireCle("TvlTravailAFaireGenreAApprendre") + " : "; }

void AjouterGenreAFaireCharge(std::string& texte) { texte += TraduireCle("TvlTravailAFaireGenreAFaire") + " : "; }

// Nothing to prepare or release: the rows are built per request and no state is kept here.
void InitialiserChargeDeTravail() {}

void FinaliserChargeDeTravail() {}

} // namespace tvl
