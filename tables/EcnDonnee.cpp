#include "tables/EcnDonnee.h"

#include <initializer_list>
#include <vector>

#include "foundation/ComparateursCles.h"

namespace tvl {

TTableStockage* ImportCivilites = nullptr;
TTableStockage* ImportNiveaux = nullptr;
TTableStockage* ImportJoursFeries = nullptr;
TTableStockage* ImportMatieres = nullptr;
TTableStockage* ImportProfesseurs = nullptr;
TTableStockage* ImportClasses = nullptr;
TTableStockage* ImportGroupes = nullptr;
TTableStockage* ImportPartitions = nullptr;
TTableStockage* ImportParties = nullptr;
TTableStockage* ImportSalles = nullptr;
TTableStockage* ImportRelationsRessources = nullptr;
TTableStockage* ImportCours = nullptr;
TTableStockage* ImportRelationsCours = nullptr;
TTableStockage* ImportAnnulationsCours = nullptr;
TTableStockage* ImportCoursSubstitution = nullptr;
TTableStockage* ImportPrecisions = nullptr;
TTableStockage* ImportRegimes = nullptr;
TTableStockage* ImportEleves = nullptr;
TTableStockage* ImportElevesGroupes = nullptr;
TTableStockage* ImportMefs = nullptr;
TTableStockage* ImportMatieresEleves = nullptr;
TTableStockage* ImportCalendriers = nullptr;
TTableStockage* ImportResponsables = nullptr;
TTableStockage* ImportVilles = nullptr;
TTableStockage* ImportMotifsAbsence = nullptr;
TTableStockage* ImportAbsencesProfesseurs = nullptr;
TTableStockage* ImportPays = nullptr;
TTableStockage* ImportDisciplines = nullptr;

TTableStockage* GepProfesseurs = nullptr;
TTableStockage* GepDivisions = nullptr;
TTableStockage* GepGroupes = nullptr;
TTableStockage* GepMatieres = nullptr;
TTableStockage* GepFonctionsAgents = nullptr;

namespace {

struct PartieCleImport {
    uint32_t Decalage;
    uint32_t Taille;
    TFonctionComparaison Comparer;
};

struct IndexStockageImport {
    bool Unique;
    std::vector<PartieCleImport> Parties;
};

struct DescriptionStockageImport {
    TTableStockage** Variable;
    uint32_t TailleRecord;
    std::vector<IndexStockageImport> Index;
};

template <typename Ligne, typename Champ>
PartieCleImport CleImport(Champ Ligne::*champ, TFonctionComparaison comparer) {
    // The offset of a member, taken on a model row (the rows are standard-layout).
    static const Ligne modele{};
    return {uint32_t(reinterpret_cast<const char*>(&(modele.*champ)) - reinterpret_cast<const char*>(&modele)),
            uint32_t(sizeof(Champ)), comparer};
}

// Idents and handles compare as unsigned 32-bit values, strings as short strings without case.
template <typename Ligne, typename Champ>
PartieCleImport CleNombre(Champ Ligne::*champ) {
    static_assert(sizeof(Champ) == 4);
    return CleImport(champ, ComparerCardinal);
}
template <typename Ligne>
PartieCleImport CleOctet(uint8_t Ligne::*champ) {
    return CleImport(champ, ComparerOctet);
}
template <typename Ligne>
PartieCleImport CleDate(double Ligne::*champ) {
    return CleImport(champ, ComparerReels);
}

IndexStockageImport IndexUnique(std::initializer_list<PartieCleImport> parties) { return {true, parties}; }
IndexStockageImport IndexMultiple(std::initializer_list<PartieCleImport> parties) { return {false, parties}; }

template <typename Ligne>
DescriptionStockageImport StockageImportDe(TTableStockage*& variable, std::initializer_list<IndexStockageImport> index) {
    static_assert(std::is_trivially_copyable_v<Ligne> && std::is_standard_layout_v<Ligne>);
    return {&variable, uint32_t(sizeof(Ligne)), index};
}

// The 28 stores in their creation order.
const std::vector<DescriptionStockageImport>& DescriptionsStockagesImport() {
    using C = LigneImportCivilite;
    using N = LigneImportNiveau;
    using JF = LigneImportJourFerie;
    using M = LigneImportMatiere;
    using P = LigneImportProfesseur;
    using CL = LigneImportClasse;
    using G = LigneImportGroupe;
    using PA = LigneImportPartition;
    using PT = LigneImportPartie;
    using S = LigneImportSalle;
    using RR = LigneImportRelationRessources;
    using CO = LigneImportCours;
    using RC = LigneImportRelationCours;
    using AC = LigneImportAnnulationCours;
    using CS = LigneImportCoursSubstitution;
    using PR = LigneImportPrecision;
    using RE = LigneImportRegime;
    using E = LigneImportEleve;
    using EG = LigneImportEleveGroupe;
    using MF = LigneImportMef;
    using ME = LigneImportMatiereEleve;
    using CA = LigneImportCalendrier;
    using R = LigneImportResponsable;
    using V = LigneImportVille;
    using MA = LigneImportMotifAbsence;
    using AP = LigneImportAbsenceProfesseur;
    using PY = LigneImportPays;
    using D = LigneImportDiscipline;
    static const std::vector<DescriptionStockageImport> tous = {
        StockageImportDe<C>(ImportCivilites, {IndexUnique({CleNombre(&C::Ident)})}),
        StockageImportDe<N>(ImportNiveaux, {IndexUnique({CleNombre(&N::Ident)})}),
        StockageImportDe<JF>(ImportJoursFeries, {IndexUnique({CleDate(&JF::PremierJour)})}),
        StockageImportDe<M>(ImportMatieres, {IndexUnique({CleNombre(&M::Ident)}), IndexMultiple({CleNombre(&M::Matiere)})}),
        StockageImportDe<P>(ImportProfesseurs, {IndexUnique({CleNombre(&P::Ident)}), IndexMultiple({CleNombre(&P::Professeur)})}),
        StockageImportDe<CL>(ImportClasses, {IndexUnique({CleNombre(&CL::Ident)}), IndexMultiple({CleNombre(&CL::Classe)})}),
        StockageImportDe<G>(ImportGroupes, {IndexUnique({CleNombre(&G::Ident)}), IndexMultiple({CleNombre(&G::Groupe)})}),
        StockageImportDe<PA>(ImportPartitions, {IndexUnique({CleNombre(&PA::Ident)}), IndexMultiple({CleNombre(&PA::Classe)})}),
        StockageImportDe<PT>(ImportParties, {IndexUnique({CleNombre(&PT::Ident)})}),
        StockageImportDe<S>(ImportSalles, {IndexUnique({CleNombre(&S::Ident)})}),
        StockageImportDe<RR>(ImportRelationsRessources,
                     {IndexUnique({CleNombre(&RR::Ident)}),
                      IndexMultiple({CleOctet(&RR::GenreRessource1), CleNombre(&RR::Ressource1), CleOctet(&RR::GenreRessource2),
                                CleNombre(&RR::Ressource2)}),
                      IndexMultiple({CleOctet(&RR::GenreRessource2), CleNombre(&RR::Ressource2), CleOctet(&RR::GenreRessource1),
                                CleNombre(&RR::Ressource1)})}),
        StockageImportDe<CO>(ImportCours,
                     {IndexUnique({CleNombre(&CO::Ident)}), IndexMultiple({CleOctet(&CO::Parente)}), IndexMultiple({CleNombre(&CO::Matiere)})}),
        StockageImportDe<RC>(ImportRelationsCours,
                     {IndexUnique({CleNombre(&RC::Ident)}),
                      IndexMultiple({CleNombre(&RC::Cours), CleOctet(&RC::GenreRessource), CleNombre(&RC::Ressource)}),
                      IndexMultiple({CleOctet(&RC::GenreRessource), CleNombre(&RC::Ressource)}),
                      IndexMultiple({CleNombre(&RC::Cours), CleOctet(&RC::GenreRessource)})}),
        StockageImportDe<AC>(ImportAnnulationsCours, {IndexUnique({CleNombre(&AC::Ident)}), IndexMultiple({CleNombre(&AC::Cours)})}),
        StockageImportDe<CS>(ImportCoursSubstitution, {IndexUnique({CleNombre(&CS::Ident)}),
                                               IndexMultiple({CleNombre(&CS::CoursNormal), CleNombre(&CS::CoursSubstitution)})}),
        StockageImportDe<PR>(ImportPrecisions,
                     {IndexUnique({CleNombre(&PR::Ident)}),
                      IndexMultiple({CleNombre(&PR::RelationCours), CleOctet(&PR::GenreRessource), CleNombre(&PR::Ressource)})}),
        StockageImportDe<RE>(ImportRegimes, {IndexUnique({CleNombre(&RE::Ident)})}),
        StockageImportDe<E>(ImportEleves, {IndexUnique({CleNombre(&E::Eleve)}), IndexMultiple({CleNombre(&E::Classe), CleNombre(&E::Eleve)}),
                                   IndexMultiple({CleNombre(&E::Ident)}), IndexMultiple({CleNombre(&E::NumeroImage)})}),
        StockageImportDe<EG>(ImportElevesGroupes, {IndexUnique({CleNombre(&EG::Groupe), CleNombre(&EG::Eleve)}),
                                           IndexMultiple({CleNombre(&EG::Eleve)}), IndexMultiple({CleNombre(&EG::NumeroImage)})}),
        StockageImportDe<MF>(ImportMefs, {IndexUnique({CleNombre(&MF::Ident)})}),
        StockageImportDe<ME>(ImportMatieresEleves, {IndexUnique({CleNombre(&ME::Matiere), CleNombre(&ME::Eleve)}),
                                            IndexMultiple({CleNombre(&ME::Eleve), CleNombre(&ME::Ordre)})}),
        StockageImportDe<CA>(ImportCalendriers, {IndexUnique({CleNombre(&CA::Ident)})}),
        StockageImportDe<R>(ImportResponsables, {IndexUnique({CleNombre(&R::Ident)})}),
        StockageImportDe<V>(ImportVilles, {IndexUnique({CleNombre(&V::Ident)})}),
        StockageImportDe<MA>(ImportMotifsAbsence, {IndexUnique({CleNombre(&MA::Ident)})}),
        StockageImportDe<AP>(ImportAbsencesProfesseurs, {IndexUnique({CleNombre(&AP::Ident)}), IndexMultiple({CleNombre(&AP::IdentMatiere)}),
                                                 IndexMultiple({CleNombre(&AP::IdentRemplacant)})}),
        StockageImportDe<PY>(ImportPays, {IndexUnique({CleNombre(&PY::Ident)})}),
        StockageImportDe<D>(ImportDisciplines, {IndexUnique({CleNombre(&D::Ident)})}),
    };
    return tous;
}

template <typename Ligne, size_t N>
PartieCleImport CleTexte(ShortString<N> Ligne::*champ) {
    return CleImport(champ, ComparerChaineCourte);
}

// The older administrative database's stores, in their creation order.
const std::vector<DescriptionStockageImport>& DescriptionsStockagesGep() {
    using P = LigneGepProfesseur;
    using DV = LigneGepDivision;
    using G = LigneGepGroupe;
    using M = LigneGepMatiere;
    using F = LigneGepFonctionAgent;
    static const std::vector<DescriptionStockageImport> tous = {
        StockageImportDe<P>(GepProfesseurs, {IndexUnique({CleTexte(&P::Numind)})}),
        StockageImportDe<DV>(GepDivisions, {IndexUnique({CleTexte(&DV::Code)})}),
        StockageImportDe<G>(GepGroupes, {IndexUnique({CleTexte(&G::Code)})}),
        StockageImportDe<M>(GepMatieres, {IndexUnique({CleTexte(&M::Code)})}),
        StockageImportDe<F>(GepFonctionsAgents, {IndexUnique({CleTexte(&F::Numind)})}),
    };
    return tous;
}

bool CreerStockageImport(const DescriptionStockageImport& d) {
    TTableStockage*& t = *d.Variable;
    if (!StockageCreerTable(t, 0, d.TailleRecord, uint32_t(d.Index.size()))) return false;
    const char* tampon = reinterpret_cast<const char*>(t);
    for (uint32_t i = 0; i < d.Index.size(); ++i) {
        const IndexStockageImport& ix = d.Index[i];
        if (!StockageDefinirIndex(t, i + 1, uint32_t(ix.Parties.size()), ix.Unique)) return false;
        for (uint32_t p = 0; p < ix.Parties.size(); ++p) {
            const PartieCleImport& c = ix.Parties[p];
            if (!StockageDefinirPartieCle(t, i + 1, p + 1, tampon + c.Decalage, c.Taille, c.Comparer)) return false;
        }
    }
    return true;
}

} // namespace

bool StockagesImportCreer() {
    StockagesImportLiberer();
    for (const DescriptionStockageImport& d : DescriptionsStockagesImport()) {
        if (!CreerStockageImport(d)) {
            StockagesImportLiberer();
            return false;
        }
    }
    return true;
}

void StockagesImportLiberer() {
    for (const DescriptionStockageImport& d : DescriptionsStockagesImport()) {
        StockageLibererTable(*d.Variable);
        *d.Variable = nullptr;
    }
}

bool StockagesImportExistent() { return ImportCivilites != nullptr; }

bool StockagesGepCreer() {
    StockagesGepLiberer();
    for (const DescriptionStockageImport& d : DescriptionsStockagesGep()) {
        if (!CreerStockageImport(d)) {
            StockagesGepLiberer();
            return false;
        }
    }
    return true;
}

void StockagesGepLiberer() {
    for (const DescriptionStockageImport& d : DescriptionsStockagesGep()) {
        StockageLibererTable(*d.Variable);
        *d.Variable = nullptr;
    }
}

bool StockagesGepExistent() { return GepProfesseurs != nullptr; }

void InitialiserStockagesImport() {}
void FinaliserStockagesImport() {
    StockagesImportLiberer();
    StockagesGepLiberer();
}

} // namespace tvl
