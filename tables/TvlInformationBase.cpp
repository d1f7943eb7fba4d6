#include "tables/TvlInformationBase.h"

#include <charconv>
#include <memory>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexDateInformationBase = 3;

struct Evenement {
    uint8_t Genre;
    int32_t Numero;
    const char* Cle;
};
constexpr Evenement kEvenements[] = {
    {0, 0, "EcnAffInformationBaseBaseVide"},
    {0, 1, "EcnAffInformationBaseBaseAP"},
    {0, 2, "EcnAffInformationBaseImportAbsBase"},
    {0, 22, "EcnAffInformationBaseImportAbsBase"},
    {0, 3, "EcnAffInformationBaseImportAbsDBF"},
    {0, 4, "EcnAffInformationBaseImportMoyennes"},
    {0, 5, "EcnAffInformationBaseImportAPP"},
    {0, 6, "EcnAffInformationBaseImportMaquette"},
    {0, 66, "EcnAffInformationBaseImportMaquette"},
    {0, 7, "EcnAffInformationBaseImportAsciiEleve"},
    {0, 8, "EcnAffInformationBaseImportAsciiLiensGroupeEleve"},
    {0, 9, "EcnAffInformationBaseImportOrientation"},
    {0, 99, "EcnAffInformationBaseImportOrientation"},
    {0, 10, "EcnAffInformationBaseImportMotifAbsRet"},
    {0, 1010, "EcnAffInformationBaseImportMotifAbsRet"},
    {0, 11, "EcnAffInformationBaseImportAppreciation"},
    {0, 1111, "EcnAffInformationBaseImportAppreciation"},
    {1, 0, "EcnAffInformationBaseBaseGEP"},
    {1, 1, "EcnAffInformationBaseEleveGEP"},
    {1, 2, "EcnAffInformationBaseMAJEleveGEP"},
    {1, 3, "EcnAffInformationBaseMAJProfGEP"},
    {1, 4, "EcnAffInformationBaseAbsenceGEP"},
    {1, 5, "EcnAffInformationBaseOrientationGEP"},
    {1, 6, "EcnAffInformationBaserofGEP"},
    {2, 0, "EcnAffInformationBaseBaseVYX"},
    {2, 1, "EcnAffInformationBaseImportVYX"},
    {2, 2, "EcnAffInformationBaseImportVYXMAJDonneeEleve"},
    {2, 3, "EcnAffInformationBaseImportVYXImportNouveauxEleve"},
    {2, 4, "EcnAffInformationBaseImportVYXMAJProfessur"},
    {2, 5, "EcnAffInformationBaseImportVYXAbsenceProfessur"},
    {2, 6, "EcnAffInformationBaseImportVYXProfessur"},
    {2, 7, "EcnAffInformationBaseImportAutoVYX"},
    {4, 0, "EcnAffInformationBaseImportAbsenceCOBA"},
    {5, 0, "EcnAffInformationBaseBaseDm"},
    {5, 1, "EcnAffInformationBaseImportDm"},
    {5, 2, "EcnAffInformationBaseImportDmMAJDonneeEleve"},
    {5, 3, "EcnAffInformationBaseImportDmImportNouveauxEleve"},
    {5, 4, "EcnAffInformationBaseImportAutoDm"},
    {6, 0, "EcnAffInformationBaseSconet"},
    {6, 1, "EcnAffInformationBaseSconetImport"},
    {6, 2, "EcnAffInformationBaseSconetMAJ"},
    {7, 0, "EcnAffInformationBaseStsWebImport"},
    {7, 1, "EcnAffInformationBaseStsWebMAJ"},
};
constexpr uint8_t kGenreConversion = 3;

bool DecoderInformationBase(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InformationBase*>(m);
    r.Ident = LireU32(d);
    r.Genre = d[4];
    r.Texte.Lire(d + 5);
    r.Date = LireDouble(d + 24);
    return true;
}

void CoderInformationBase(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const InformationBase*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Genre;
    r.Texte.Ecrire(d + 5);
    EcrireDouble(r.Date, d + 24);
}

void DefinirIndexInformationBase(TTableStockage* t) {
    const auto& b = EnregistrementCourant<InformationBase>(t);
    StockageDefinirIndex(t, kIndexDateInformationBase, 3, false);
    StockageDefinirPartieCle(t, kIndexDateInformationBase, 1, &b.Date, sizeof b.Date, ComparerReels);
    StockageDefinirPartieCle(t, kIndexDateInformationBase, 2, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDateInformationBase, 3, &b.Texte, sizeof b.Texte, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteInformationBase;

} // namespace

DescriptionTable DescriptionInformationsBase() {
    DescriptionTable d;
    DecrireEnregistrement<InformationBase>(d);
    d.Tag = ".IBA";
    d.NumeroTable = 106;
    d.EmplacementCompteur = 107;
    d.OctetCommande = 0x70;
    d.TailleDisque = 32;
    d.Dispositions = {{{0, 0, 0, 0}, 32, DecoderInformationBase}};
    d.Coder = CoderInformationBase;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexInformationBase;
    d.IndexCleFichier = 2;
    d.CreerParDefaut = InformationsBaseCreerParDefaut;
    d.CreationSansMarque = true;
    d.FusionEnTransfert = false;
    return d;
}

// No entry: only the command and the bracket, when the log is empty.
void InformationsBaseCreerParDefaut() { UniteInformationBase->CreerParDefaut(CM_CREER_INFORMATION_BASE_PAR_DEFAUT, [] {}); }

TVL_DEFINIR_UNITE(InformationBase, InformationsBase, InformationBaseCourante, *UniteInformationBase)

bool AjouterInformationBase(uint8_t genre, const std::string& texte, double date) {
    InformationBase r;
    InformationsBaseInitialiserEnregistrement(r);
    r.Genre = genre;
    r.Texte.Affecter(texte);
    r.Date = date;
    return UniteInformationBase->Creer(&r, CM_CREER_INFORMATION_BASE);
}

void SupprimerInformationBase() { UniteInformationBase->Supprimer(CM_SUPPRIMER_INFORMATION_BASE); }

void SupprimerInformationsBase() {
    InformationsBaseParcourir([](void*) { return SupprimerInformationBase(), false; }, nullptr);
}

bool InformationsBaseParcourir(RappelInformationBase rappel, void* donnees) {
    return ParcourirIndex(*UniteInformationBase, kIndexDateInformationBase, rappel, donnees);
}

void FormaterInformationBase(std::string& texte) {
    const InformationBase& r = InformationBaseCourante();
    const std::string lu = r.Texte.Texte();
    if (r.Genre == kGenreConversion) {
        texte = "Conversion de la base " + lu;
        return;
    }
    texte = " ";
    int32_t numero = 0;
    const auto [fin, erreur] = std::from_chars(lu.data(), lu.data() + lu.size(), numero);
    if (lu.empty() || erreur != std::errc() || fin != lu.data() + lu.size()) {
        texte = "Information non disponible";
        return;
    }
    for (const Evenement& e : kEvenements)
        if (e.Genre == r.Genre && e.Numero == numero) texte = TraduireCle(e.Cle);
}

void FormaterDateInformationBase(std::string& texte) {
    const double date = InformationBaseCourante().Date;
    texte = date > 0 ? DateEnTexteCourt(date) : std::string();
}

void InitialiserInformationsBase() {
    ConstruireUnite(UniteInformationBase, DescriptionInformationsBase());
}

void FinaliserInformationsBase() { UniteInformationBase.reset(); }

} // namespace tvl
