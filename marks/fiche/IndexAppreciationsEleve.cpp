/*
 * Builds a small sorted index that tells, for one pupil and one service, which stored appraisal
 * belongs to each period and column. ConstruireIndexAppreciationsEleve empties the index, works
 * out the display flags, then looks up the shown columns, the evolution signs and the annual
 * appraisal, inserting a row per record found. Rows and flags are namespace-level state, so a
 * build replaces the previous one. The record searches move table positions, which are saved
 * beforehand. Callers read the rows through the two accessors until LibererIndexAppreciationsEleve
 * empties them.
 */
#include "marks/fiche/IndexAppreciationsEleve.h"

#include <algorithm>

#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ModeleBulletinPeriode.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

ResultatsIndexAppreciations IndexAppreciations;

namespace {

std::vector<ElementIndexAppreciations> Elements;

// The unique key (period, column): a second row of the same key is refused.
void InsererIndexAppreciationsEleve(uint32_t periode, uint32_t appreciation, uint8_t colonne) {
    const auto avant = [](const ElementIndexAppreciations& e, std::pair<uint32_t, uint8_t> k) {
        return e.Periode != k.first ? e.Periode < k.first : e.Colonne < k.second;
    };
    // The vector stays sorted by period then column, so the lower bound gives both the duplicate
    // check and the insertion point. With rows (1,1) and (2,1), key (1,3) lands between them.
    auto it = std::lower_bound(Elements.begin(), Elements.end(), std::make_pair(periode, colonne), avant);
    if (it != Elements.end() && it->Periode == periode && it->Colonne == colonne) return;
    Elements.insert(it, ElementIndexAppreciations{periode, appreciation, colonne});
}


// The appraisals' finder stops at the nearest key: only an exact, not deleted one counts.
bool TrouverAppreciationExacte(uint32_t service, uint32_t eleve, int32_t genre, uint32_t classe, uint32_t periode) {
    // The search leaves the appraisals table on the record it reached, and callers read
    // NumeroCourant right afterwards; they save the position first.
    if (!AppreciationTrouver(service, eleve, genre, classe, periode)) return false;
    const Appreciation& a = AppreciationCourante();
    return a.Supprime == 0 && a.Service == service && a.Eleve == eleve && a.Genre == genre && a.Classe == classe &&
           a.Periode == periode;
}

bool EvolutionSaisie(const Bulletin& b) { return b.Evolution != 0 && b.ReferenceEvolution == 0; }

} // namespace

void AjouterSigneEvolution(const EcranIndexAppreciations& ecran, uint32_t periode) {
    if (!ecran.ListeEleves) return;
    TPositionSauvee position(UniteAppreciations().Table());
    // The service and class come from the tables' current records but the pupil from the screen,
    // so the services table must already stand on the wanted service. Evolution signs are looked
    // up under genre 8.
    if (TrouverAppreciationExacte(NumeroCourant(UniteServices()), ecran.EleveChoisi, 8, NumeroCourant(UniteClasses()), periode))
        InsererIndexAppreciationsEleve(periode, NumeroCourant(UniteAppreciations()), kColonneEvolution);
}

void ConstruireIndexAppreciationsEleve(const EcranIndexAppreciations& ecran) {
    if (!ecran.ListeEleves) return;
    const uint32_t classe = NumeroCourant(UniteClasses());
    const uint32_t eleve = NumeroCourant(UniteEleves());
    const uint8_t genre = LireGenreNotationClasse(classe);
    std::vector<uint32_t> periodes;
    if (genre == 1)
        periodes = {kPeriodeT1, kPeriodeT2, kPeriodeT3};
    else if (genre == 2)
        periodes = {kPeriodeS1, kPeriodeS2};
    else
        periodes = {kPeriodeAnnee};

    // Emptied before the service test below: with no service selected there are no rows, yet the
    // masking and evolution flags are still filled in.
    Elements.clear();
    IndexAppreciations = ResultatsIndexAppreciations{};

    // A head teacher of the class always reads the others' appraisals.
    if (ModeEnseignant() && !ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, classe))
        IndexAppreciations.Masquer = AutorisationProfVoirAppreciationsAutresProfs(ProfesseurConnecte, false) == 0;

    if (genre == 1 || genre == 2)
        for (size_t i = 0; i < periodes.size(); ++i)
            IndexAppreciations.EvolutionAffichee[i] = EvolutionSaisie(BulletinModeleDePeriode(classe, periodes[i])) ? 1 : 0;
    const bool evolution = IndexAppreciations.EvolutionAffichee[1] || IndexAppreciations.EvolutionAffichee[2];
    // The first period's sign is kept only with a later one: flags 1,0,0 become 0,0,0, while 1,1,0
    // stay as they are.
    if (!evolution) IndexAppreciations.EvolutionAffichee[0] = 0;

    if (ecran.ServiceSelectionne == 0 || !EnregistrementExiste(UniteServices(), ecran.ServiceSelectionne)) return;
    TPositionSauvee services(UniteServices().Table());
    // ServiceDonnerAutreProfesseur, ServiceDonnerMatiere and AjouterSigneEvolution take no service
    // number, so the table has to stay on the selected service until the end.
    StockageAllerAuRecord(UniteServices().Table(), ecran.ServiceSelectionne);
    const Service service = ServiceCourant();
    IndexAppreciations.Professeur = service.Professeur;
    IndexAppreciations.AutreProfesseur = ServiceDonnerAutreProfesseur();

    TPositionSauvee appreciations(UniteAppreciations().Table());
    for (uint32_t p : periodes) {
        const Bulletin b = BulletinModeleDePeriode(classe, p);
        // Clamped so that i - 1 stays inside Professeurs whatever count the template holds.
        const int colonnes = std::clamp(b.NombreRubriquesProfesseurs, 0, kNombreRubriquesProfesseurs);
        for (int i = 1; i <= colonnes; ++i) {
            if (!b.Professeurs[i - 1].Affichee) continue;
            if (TrouverAppreciationExacte(ecran.ServiceSelectionne, eleve, i, classe, p))
                InsererIndexAppreciationsEleve(p, NumeroCourant(UniteAppreciations()), uint8_t(i));
        }
        if (evolution) AjouterSigneEvolution(ecran, p);
    }

    uint32_t metaMatiere = 0, niveau = 0;
    if (const auto lu = LireEnregistrement<Matiere>(ServiceDonnerMatiere())) metaMatiere = lu->MetaMatiere;
    if (const auto lu = LireEnregistrement<Classe>(classe)) niveau = lu->Niveau;
    TPositionSauvee annuelles(UniteAppreciationsAnnuelles().Table());
    const AppreciationAnnuelle& annuelle = AppreciationAnnuelleCourante();
    // The search must run first, since annuelle refers to the current record. Period 10 sorts this
    // row after those of periods 1 to 6.
    if (AppreciationAnnuelleChercher(eleve, niveau, metaMatiere, ecran.ServiceSelectionne) && annuelle.Genre == 0 &&
        annuelle.Eleve == eleve && annuelle.Niveau == niveau && annuelle.MetaMatiere == metaMatiere &&
        annuelle.Service == ecran.ServiceSelectionne)
        InsererIndexAppreciationsEleve(kPeriodeIndexAnnuelle, NumeroCourant(UniteAppreciationsAnnuelles()), kColonneAnnuelle);
}

const std::vector<ElementIndexAppreciations>& ElementsIndexAppreciations() { return Elements; }

// The pointer goes into the live vector, so a later insertion, rebuild or release invalidates it.
const ElementIndexAppreciations* TrouverElementIndexAppreciations(uint32_t periode, uint8_t colonne) {
    for (const ElementIndexAppreciations& e : Elements)
        if (e.Periode == periode && e.Colonne == colonne) return &e;
    return nullptr;
}

void LibererIndexAppreciationsEleve() {
    Elements.clear();
    Elements.shrink_to_fit();
}

} // namespace tvl
