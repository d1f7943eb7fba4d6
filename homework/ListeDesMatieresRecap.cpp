// The notebook recap's subject picker: its rows (a subject and its teachers' names), the selection
// kept across refills, and the docked list.
#include "homework/ListeDesMatieresRecap.h"

#include <algorithm>
#include <map>

#include "homework/RecapitulatifCahierDeTexte.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

LongSet MatieresSelectionneesRecap{};

namespace {

constexpr size_t kLongueurNomsProfesseurs = 255;
constexpr uint32_t kIndexLibelleMatieres = 2;

std::string NomsProfesseursCours(uint32_t cours) {
    std::string t;
    for (uint32_t p : ListerProfesseursDuCours(cours)) {
        if (!t.empty()) t += ",";
        t += FormaterNomPrenomProfesseur(p, false, false);
    }
    return t;
}

} // namespace

std::vector<MatiereListeRecap> ListerMatieresRecap(double debut, double fin) {
    std::map<uint32_t, MatiereListeRecap> lignes; // by the subject's place in label order
    const bool enseignant = ModeEnseignant();
    const bool consulteTout = enseignant && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) != 0;
    const ActionCours action = [&] {
        const Cours c = CoursCourant();
        const uint32_t numero = CoursNumeroCourant();
        if (c.Statut == kCoursPermanence || c.Matiere == 0) return false;
        const uint32_t position = StockagePositionDuRecord(UniteMatieres().Table(), c.Matiere, kIndexLibelleMatieres);
        auto it = lignes.find(position);
        if (it != lignes.end()) {
            if (enseignant) return false;
            const std::string noms = NomsProfesseursCours(numero);
            std::string& t = it->second.Professeurs;
            if (t.find(noms) == std::string::npos) {
                t += ", " + noms;
                if (t.size() > kLongueurNomsProfesseurs) t.resize(kLongueurNomsProfesseurs);
            }
            return false;
        }
        if (enseignant && !consulteTout && !EstProfesseurDuCoursDonne(ProfesseurConnecte, numero)) return false;
        MatiereListeRecap l;
        l.Matiere = c.Matiere;
        l.Professeurs = NomsProfesseursCours(numero);
        if (l.Professeurs.size() > kLongueurNomsProfesseurs) l.Professeurs.resize(kLongueurNomsProfesseurs);
        lignes.emplace(position, std::move(l));
        return false;
    };
    const CibleRecapCahierDeTexte& cible = CibleRecapCDT;
    if (cible.Numero != 0) {
        if (cible.Groupes) ParcourirCoursDeGroupeEntreDates(cible.Numero, action, false, debut, fin);
        else if (OptionsRecapCDT.CoursEnGroupe) ParcourirCoursDeClasseEtGroupes(cible.Numero, action, false, debut, fin);
        else ParcourirCoursDeClasseEntreDates(cible.Numero, action, false, debut, fin);
    }
    std::vector<MatiereListeRecap> r;
    r.reserve(lignes.size());
    for (auto& [position, l] : lignes) r.push_back(std::move(l));
    return r;
}

std::vector<uint32_t> SelectionApresRemplissage(const std::vector<MatiereListeRecap>& lignes,
                                                const std::vector<uint32_t>& retenues) {
    std::vector<uint32_t> r;
    for (const MatiereListeRecap& l : lignes)
        if (std::find(retenues.begin(), retenues.end(), l.Matiere) != retenues.end()) r.push_back(l.Matiere);
    if (r.empty() && !lignes.empty()) r.push_back(lignes.front().Matiere);
    std::sort(r.begin(), r.end());
    return r;
}

void RetirerListeMatieres() {}

void InitialiserListeDesMatieresRecap() {
    LongSetLiberer(MatieresSelectionneesRecap);
    LongSetInitialiser(MatieresSelectionneesRecap);
}

void FinaliserListeDesMatieresRecap() {
    RetirerListeMatieres();
    LongSetLiberer(MatieresSelectionneesRecap);
}

} // namespace tvl
