#include "tables/viescolaire/TvlExclusion.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/DifferencesImportAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlEvenementEleve.h"

namespace tvl {

namespace {

constexpr int kNumeroTableExclusion = 105;
constexpr int kEmplacementCompteurExclusion = 106;
constexpr uint32_t kIndexElevePlace = 2, kIndexCleExclusion = 3;

std::unique_ptr<TUniteTable> UniteExclusion;
TableVoisine ElevesExclusion_;

TTableStockage* T_Exclusion() { return UniteExclusion ? UniteExclusion->Table() : nullptr; }
Exclusion& C_Exclusion() { return Courant<Exclusion>(*UniteExclusion); }

bool Decoder12Exclusion(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Exclusion*>(m);
    r.Ident = LireU32(d);
    r.Place = int32_t(LireU32(d + 4));
    r.Eleve = NumeroDepuisIdentLu(ElevesExclusion_, LireU32(d + 8));
    return true;
}

void CoderExclusion(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Exclusion*>(m);
    std::memset(d, 0, kTailleExclusion);
    EcrireU32(r.Ident, d);
    EcrireU32(uint32_t(r.Place), d + 4);
    EcrireU32(IdentPourDisque(ElevesExclusion_, r.Eleve), d + 8);
}

void DefinirIndexExclusion(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Exclusion>(t);
    StockageDefinirIndex(t, kIndexElevePlace, 2, true);
    StockageDefinirPartieCle(t, kIndexElevePlace, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexElevePlace, 2, &b.Place, 4, ComparerCardinal);
}

bool ExclusionExiste(uint32_t eleve, int32_t place) {
    TPositionSauvee position(T_Exclusion());
    C_Exclusion().Eleve = eleve;
    C_Exclusion().Place = place;
    return UniteExclusion->Chercher(kIndexElevePlace);
}

// A partial import that chose the exclusions creates those the base lacks (with their events) and
// pairs the idents; none while the absence-module import found differences.
bool EcarterExclusion(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTableExclusion)) return false;
    if (DifferencesImportAbsences()) return true;
    const auto& lu = *static_cast<const Exclusion*>(memoire);
    if (!ExclusionExiste(lu.Eleve, lu.Place) && CreerExclusion(lu.Eleve, lu.Place))
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableExclusion, lu.Ident, C_Exclusion().Ident);
    return true;
}

std::vector<uint32_t> DeLEleveExclusion(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_Exclusion() || eleve == 0) return v;
    TPositionSauvee position(T_Exclusion());
    std::memset(&C_Exclusion(), 0, sizeof(Exclusion));
    C_Exclusion().Eleve = eleve;
    ParcourirIndex(T_Exclusion(), kIndexElevePlace, true, false, [eleve] { return C_Exclusion().Eleve == eleve; }, [] { return true; },
                   [&v] {
                       v.push_back(StockageNumeroRecordCourant(T_Exclusion()));
                       return false;
                   });
    return v;
}

uint32_t EleveCourantExclusion() {
    TTableStockage* e = UniteEleves().Table();
    return e ? StockageNumeroRecordCourant(e) : 0;
}

} // namespace

DescriptionTable DescriptionExclusions() {
    DescriptionTable d;
    DecrireEnregistrement<Exclusion>(d);
    d.Tag = ".EXC";
    d.NumeroTable = kNumeroTableExclusion;
    d.EmplacementCompteur = kEmplacementCompteurExclusion;
    d.OctetCommande = 0x6F;
    d.TailleDisque = kTailleExclusion;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleExclusion, Decoder12Exclusion}};
    d.Coder = CoderExclusion;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexExclusion;
    d.IndexCleFichier = kIndexCleExclusion;
    d.IndexNom = kIndexElevePlace;
    d.Ecarter = EcarterExclusion;
    return d;
}

TVL_DEFINIR_UNITE(Exclusion, Exclusions, ExclusionCourante, *UniteExclusion)

uint32_t ExclusionsNombre() { return T_Exclusion() ? UniteExclusion->Compter() : 0; }

constexpr const char* kAbonneExclusionsAnciennes = "ExclusionsAnciennes";

bool CreerExclusion(uint32_t eleve, int32_t place) {
    if (!T_Exclusion() || !ElevesExclusion_.Existe(eleve)) return false;
    Exclusion r{};
    r.Eleve = eleve;
    r.Place = place;
    if (!UniteExclusion->Creer(&r, CM_CREER_EXCLUSION)) return false;
    CreerEvenementExclusion(eleve, place);
    return true;
}

bool SupprimerExclusion(void*) {
    if (!T_Exclusion() || StockageNumeroRecordCourant(T_Exclusion()) == 0) return false;
    UniteExclusion->Supprimer(CM_SUPPRIMER_EXCLUSION, [] {
        const Exclusion x = C_Exclusion();
        SupprimerEvenementExclusion(x.Eleve, x.Place);
    });
    return false;
}

bool ParcourirExclusions(RappelExclusion rappel, void* donnees) {
    return ParcourirNumeros(T_Exclusion(), [&] { return rappel(donnees); });
}

bool EleveParcourirExclusionsAnciennes(RappelExclusion rappel, void* donnees) {
    if (!T_Exclusion()) return false;
    TPositionSauvee position(T_Exclusion());
    for (uint32_t n : DeLEleveExclusion(EleveCourantExclusion()))
        if (StockageAllerAuRecord(T_Exclusion(), n) && rappel(donnees)) return true;
    return false;
}

uint32_t EleveCompterExclusionsAnciennes(double de, double a) {
    uint32_t n = 0;
    if (!T_Exclusion()) return 0;
    TPositionSauvee position(T_Exclusion());
    for (uint32_t e : DeLEleveExclusion(EleveCourantExclusion())) {
        if (!StockageAllerAuRecord(T_Exclusion(), e)) continue;
        const double jour = ConvertirPlaceEnDate(uint32_t(C_Exclusion().Place));
        if (jour >= de && jour <= a) ++n;
    }
    return n;
}

void InitialiserExclusions() {
    ConstruireUnite(UniteExclusion, DescriptionExclusions());
    ElevesExclusion_ = VoisineParTag(".ELE");
    AbonnerSuppressionEleve(kAbonneExclusionsAnciennes, CascadeEleve::AbsencesAnciennes, [](uint32_t eleve) {
        if (!T_Exclusion()) return;
        TPositionSauvee position(T_Exclusion());
        for (uint32_t n : DeLEleveExclusion(eleve))
            if (StockageAllerAuRecord(T_Exclusion(), n)) SupprimerExclusion();
    });
}

void FinaliserExclusions() {
    EvenementsEnregistrements.Desabonner(kAbonneExclusionsAnciennes);
    UniteExclusion.reset();
}

} // namespace tvl
