#include "tables/services/UnitesServices.h"

#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tables/CatalogueTables.h"
#include "tables/services/CrochetsServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

namespace tvl {

namespace {
const struct {
    const char* Tag;
    TUniteTable& (*Unite)();
    void (*Initialiser)();
    void (*Finaliser)();
} kUnites[] = {
    {".NIV", UniteNiveaux, InitialiserNiveaux, FinaliserNiveaux},
    {".MTM", UniteMetaMatieres, InitialiserMetaMatieres, FinaliserMetaMatieres},
    {".RNM", UniteRelationsNiveauMetaMatiere, InitialiserRelationsNiveauMetaMatiere, FinaliserRelationsNiveauMetaMatiere},
    {".GRO", UniteGroupes, InitialiserGroupes, FinaliserGroupes},
    {".SSM", UniteSousMatieres, InitialiserSousMatieres, FinaliserSousMatieres},
    {".SER", UniteServices, InitialiserServices, FinaliserServices},
    {".RGE", UniteRelationsGroupeEleve, InitialiserRelationsGroupeEleve, FinaliserRelationsGroupeEleve},
};

// A class leaving the year, archived or deleted: its services, then
// its links to the groups drawn from it.
void RetirerClasseDeLAnnee(uint32_t classe) {
    SupprimerServicesDeLaClasse(classe);
    if (UniteRelationsGroupeClasse().Table()) SupprimerRelationsGroupeClasseDeClasse(classe);
}

// A deleted subject: its sub-subjects, each with its services, then
// its services, each main service with its sub-services.
void RetirerMatiere(uint32_t matiere) {
    SupprimerSousMatieresDeLaMatiere(matiere);
    SupprimerServicesDeLaMatiere(matiere);
}

std::vector<uint32_t> MatieresDeLaMetaMatiere(uint32_t metaMatiere) {
    std::vector<uint32_t> matieres;
    if (!UniteMatieres().Table()) return matieres;
    MetaMatiereParcourirMatieres(
        metaMatiere,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteMatieres().Table()));
            return false;
        },
        &matieres);
    return matieres;
}

// Some service of the subject is given to a class of the level (a service without a class does not count).
bool ServiceDeClasseDeNiveau(uint32_t matiere, uint32_t niveau) {
    struct Cherche {
        uint32_t Niveau;
    } cherche{niveau};
    return MatiereParcourirServices(
        matiere,
        [](void* d) {
            const uint32_t classe = ServiceCourant().Classe;
            return classe != 0 && LireNiveauClasse(classe) == static_cast<Cherche*>(d)->Niveau;
        },
        &cherche);
}

// The reference subject of a subject changed from O to N: for each level of
// its services, the link (level, O) goes when no subject of O has a service whose class has that
// level any more, and the link (level, N) is made (refused without harm when it exists).
void SuivreMetaMatiere(uint32_t matiere, const Modification& m) {
    if (!UniteServices().Table() || !UniteRelationsNiveauMetaMatiere().Table()) return;
    const uint32_t ancienne = std::get<uint32_t>(m.Ancien), nouvelle = std::get<uint32_t>(m.Nouveau);
    LongSet niveaux{};
    LongSetInitialiser(niveaux);
    MatiereParcourirServices(
        matiere,
        [](void* d) {
            if (const uint32_t niveau = ServiceDonnerNiveau()) LongSetAjouter(niveau, *static_cast<LongSet*>(d));
            return false;
        },
        &niveaux);
    TPositionSauvee position(UniteRelationsNiveauMetaMatiere().Table());
    for (uint32_t i = 1; i <= niveaux.Nombre; ++i) {
        const uint32_t niveau = niveaux[i];
        if (ancienne != 0) {
            bool encore = false;
            for (uint32_t autre : MatieresDeLaMetaMatiere(ancienne))
                if ((encore = ServiceDeClasseDeNiveau(autre, niveau))) break;
            if (!encore && RelationNiveauMetaMatiereTrouver(niveau, ancienne)) SupprimerRelationNiveauMetaMatiere();
        }
        if (nouvelle != 0) CreerRelationNiveauMetaMatiere(niveau, nouvelle);
    }
    LongSetLiberer(niveaux);
}

void AbonnerAuxMatieres() {
    EvenementsTable& matieres = EvenementsDe(".MAT");
    matieres.AbonnerSuppression(kAbonneServices, RetirerMatiere);
    matieres.AbonnerModification(kAbonneServices, ChampModifie::MetaMatiere, SuivreMetaMatiere);
}

void AbonnerAuxClasses() {
    EvenementsTable& classes = EvenementsDe(".CLA");
    classes.AbonnerVeto(kAbonneServices, [](uint32_t classe) -> std::optional<std::string> {
        if (UniteServices().Table() && CompterServicesClasse(classe, false) != 0) return std::string();
        return std::nullopt;
    });
    classes.AbonnerArchivage(kAbonneServices, RetirerClasseDeLAnnee);
    classes.AbonnerAvantSuppression(kAbonneServices, RetirerClasseDeLAnnee);
}
} // namespace

void InitialiserUnitesServices() {
    for (const auto& u : kUnites) {
        u.Initialiser();
        InscrireUniteTable(u.Tag, u.Unite());
    }
    AbonnerAuxClasses();
    AbonnerAuxMatieres();
}

void FinaliserUnitesServices() {
    EvenementsEnregistrements.Desabonner(kAbonneServices);
    for (size_t i = std::size(kUnites); i-- > 0;) kUnites[i].Finaliser();
    ReinitialiserCrochetsServices();
}

TUniteTable* UniteServicesParTag(const char* tag) {
    for (const auto& u : kUnites)
        if (std::strcmp(u.Tag, tag) == 0) return &u.Unite();
    return nullptr;
}

} // namespace tvl
