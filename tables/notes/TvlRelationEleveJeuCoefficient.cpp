#include "tables/notes/TvlRelationEleveJeuCoefficient.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/personnes/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexElevePeriode = 2, kIndexPeriodeEleve = 3, kIndexPlace = 4, kIndexJeuEleve = 5;
constexpr uint32_t kTailleDisque = 16;
constexpr int kNumeroTable = 37;
constexpr int kCompteur = 35;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Eleves, Jeux, Periodes;

TTableStockage* Table() { return Unite ? Unite->Table() : nullptr; }
RelationEleveJeu& C() { return Courant<RelationEleveJeu>(*Unite); }
uint32_t Numero() { return Table() ? StockageNumeroRecordCourant(Table()) : 0; }
uint32_t EleveCourantJeu() { return NumeroCourant(UniteEleves()); }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationEleveJeu*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(Eleves, LireU32(d + 4));
    r.Jeu = NumeroDepuisIdentLu(Jeux, LireU32(d + 8));
    r.Periode = NumeroDepuisIdentLu(Periodes, LireU32(d + 12));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationEleveJeu*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Eleves, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(Jeux, r.Jeu), d + 8);
    EcrireU32(IdentPourDisque(Periodes, r.Periode), d + 12);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationEleveJeu>(t);
    auto index = [t](uint32_t numero, bool unique, const uint32_t* a, const uint32_t* b2) {
        StockageDefinirIndex(t, numero, 2, unique);
        StockageDefinirPartieCle(t, numero, 1, a, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, numero, 2, b2, 4, ComparerCardinal);
    };
    index(kIndexElevePeriode, true, &b.Eleve, &b.Periode);
    index(kIndexPeriodeEleve, false, &b.Periode, &b.Eleve);
    index(kIndexJeuEleve, false, &b.Jeu, &b.Eleve);
}

bool Chercher(const RelationEleveJeu& image, uint32_t index) {
    std::memcpy(&C(), &image, sizeof image);
    return Unite->Chercher(index);
}

// A link read from the base file: inserted as read. From a teacher's file or another base, a link
// found by ident, then by pupil and period, is only paired; another one is created.
void InsererLu(void* m, uint32_t identFichier) {
    const RelationEleveJeu lu = *static_cast<const RelationEleveJeu*>(m);
    if (ModeTransfert) {
        TPositionSauvee position(Table());
        if (Chercher(lu, 1) || Chercher(lu, kIndexElevePeriode) || RelationEleveJeuCreer(lu.Eleve, lu.Jeu, lu.Periode))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
        return;
    }
    std::memcpy(Unite->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(Table());
    // A link whose pupil or period was not found keeps 0 there; two such links would share a key
    // and stop the load of the whole base: the second is dropped.
    if (StockageStatut != 1 && (lu.Eleve == 0 || lu.Periode == 0)) return;
    // The same link made already from the set an older pupils record carried.
    if (StockageStatut != 1 && Chercher(lu, kIndexElevePeriode) && C().Jeu == lu.Jeu) return;
    VerifierChargementBase(".REJ");
}

// Walks an index from the records whose first key part is `premier`, while it stays.
template <class Action>
bool ParcourirDe(uint32_t index, uint32_t RelationEleveJeu::*champ, uint32_t premier, Action action) {
    if (!Table() || premier == 0) return false;
    RelationsEleveJeuViderBuffer();
    C().*champ = premier;
    return ParcourirIndex(
        Table(), index, true, false, [&] { return C().*champ == premier; }, [] { return true; }, action);
}

bool ChercherLien(uint32_t eleve, uint32_t periode) {
    if (!Table()) return false;
    RelationsEleveJeuViderBuffer();
    C().Eleve = eleve;
    C().Periode = periode;
    return Unite->Chercher(kIndexElevePeriode);
}

// The pupil linked to the set (by its Ident, as an older pupils file carried it) for the ordinary periods.
void LierJeuAncien(uint32_t eleve, uint32_t identJeu) {
    const uint32_t jeu = NumeroDepuisIdentLu(Jeux, identJeu);
    if (jeu == 0 || !Table()) return;
    TPositionSauvee position(Table());
    RelationEleveJeuCreer(eleve, jeu, 1);
}

void InstallerCrochets() {
    NotesDonnees.JeuCoefficientsEleve = [](uint32_t eleve, int codePeriode) {
        const uint32_t periode = codePeriode == 0 ? PeriodeDeLaSelection() : static_cast<uint32_t>(codePeriode);
        return JeuCoefficientsDeEleveDonne(eleve, PeriodeCoefficient(periode));
    };
    NotesDonnees.LierJeuCoefficientsEleve = LierJeuAncien;
    AbonnerSuppressionEleve("RelationsEleveJeu", CascadeEleve::JeuxCoefficients,
        [](uint32_t eleve) { EleveParcourirRelationsJeuDe(eleve, RelationEleveJeuSupprimer, nullptr); });
}

} // namespace

DescriptionTable DescriptionRelationsEleveJeu() {
    DescriptionTable d;
    DecrireEnregistrement<RelationEleveJeu>(d);
    d.Tag = ".REJ";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kCompteur;
    d.OctetCommande = 0x30;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexPlace;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteRelationsEleveJeu() { return *Unite; }
RelationEleveJeu& RelationEleveJeuCourante() { return C(); }
TVL_DEFINIR_FAMILLE(RelationsEleveJeu, *Unite)

void RelationsEleveJeuViderBuffer() {
    if (Table()) std::memset(&C(), 0, sizeof(RelationEleveJeu));
}
bool RelationsEleveJeuChercherParPlace(int32_t place) { return Table() && Unite->TrouverParCleFichier(static_cast<uint32_t>(place)); }
uint32_t RelationsEleveJeuNombre() { return Unite->Compter(); }
uint32_t RelationsEleveJeuTailleDisque(uint32_t nombre) { return nombre * kTailleDisque; }
void RelationsEleveJeuAjusterCompteur() { Unite->AjusterDernierIdent(); }

bool RelationEleveJeuCreer(uint32_t eleve, uint32_t jeu, uint32_t periode) {
    if (!Table()) return false;
    RelationEleveJeu r{};
    r.Eleve = eleve;
    r.Jeu = jeu;
    r.Periode = periode;
    return Unite->Creer(&r, CM_CREER_RELATION_ELEVE_JEUCOEFFICIENT, [&] {
        return EnregistrementExiste(UniteEleves(), eleve) && Jeux.Existe(jeu) && (periode == 1 || Periodes.Existe(periode));
    });
}

bool RelationEleveJeuModifier(const RelationEleveJeu& r) {
    if (Numero() == 0) return false;
    RelationEleveJeu image = C();
    image.Eleve = r.Eleve;
    image.Jeu = r.Jeu;
    image.Periode = r.Periode;
    return Unite->Modifier(&image, CM_MODIFIER_RELATION_ELEVE_JEUCOEFFICIENT);
}

bool RelationEleveJeuSupprimer(void*) {
    if (Numero() != 0) Unite->Supprimer(CM_SUPPRIMER_RELATION_ELEVE_JEUCOEFFICIENT);
    return false;
}

bool RelationEleveJeuChercher(uint32_t periode) { return ChercherLien(EleveCourantJeu(), periode); }

uint32_t JeuCoefficientsDeEleveDonne(uint32_t eleve, uint32_t periode) {
    if (!Table() || eleve == 0) return 0;
    if (periode <= 6 && periode != 0) periode = 1;
    TPositionSauvee position(Table());
    return ChercherLien(eleve, periode) ? C().Jeu : 0;
}

uint32_t JeuCoefficientsDeEleve(uint32_t periode) { return JeuCoefficientsDeEleveDonne(EleveCourantJeu(), periode); }

bool EleveAffecterJeu(uint32_t jeu, uint32_t periode) {
    if (!Table()) return false;
    NormaliserPeriodeCoefficient(periode);
    const uint32_t eleve = EleveCourantJeu();
    TPositionSauvee position(Table());
    if (ChercherLien(eleve, periode)) {
        if (jeu == 0) {
            RelationEleveJeuSupprimer();
            return true;
        }
        RelationEleveJeu r = C();
        r.Jeu = jeu;
        return RelationEleveJeuModifier(r);
    }
    return jeu != 0 && RelationEleveJeuCreer(eleve, jeu, periode);
}

void ElevesAffecterJeu(LongSet& eleves, uint32_t jeu, uint32_t periode) {
    if (eleves.Nombre == 0 || !Table()) return;
    TCommandeEnCours cmd(CM_MODIFIER_RELATION_ELEVE_JEUCOEFFICIENT_DU_TABLEAU);
    TTableStockage* tableEleves = UniteEleves().Table();
    if (jeu != 0 && !Jeux.Existe(jeu)) return;
    TPositionSauvee positionEleves(tableEleves);
    TCrochetTable crochet;
    TraiterEnsemble(eleves, [&](uint32_t eleve) {
        return tableEleves && StockageAllerAuRecord(tableEleves, eleve) && EleveAffecterJeu(jeu, periode);
    });
}

bool EleveParcourirRelationsJeuDe(uint32_t eleve, RappelRelationEleveJeu rappel, void* donnees) {
    return ParcourirDe(kIndexElevePeriode, &RelationEleveJeu::Eleve, eleve, [&] { return rappel(donnees); });
}
bool PeriodeParcourirRelationsJeuDe(uint32_t periode, RappelRelationEleveJeu rappel, void* donnees) {
    return ParcourirDe(kIndexPeriodeEleve, &RelationEleveJeu::Periode, periode, [&] { return rappel(donnees); });
}
bool JeuParcourirRelationsElevesDe(uint32_t jeu, RappelRelationEleveJeu rappel, void* donnees) {
    return ParcourirDe(kIndexJeuEleve, &RelationEleveJeu::Jeu, jeu, [&] { return rappel(donnees); });
}
bool EleveParcourirRelationsJeu(RappelRelationEleveJeu rappel, void* donnees) {
    return EleveParcourirRelationsJeuDe(EleveCourantJeu(), rappel, donnees);
}
bool PeriodeParcourirRelationsJeu(RappelRelationEleveJeu rappel, void* donnees) {
    return PeriodeParcourirRelationsJeuDe(NumeroCourant(UnitePeriodes()), rappel, donnees);
}
bool JeuParcourirRelationsEleves(RappelRelationEleveJeu rappel, void* donnees) {
    return JeuParcourirRelationsElevesDe(NumeroCourant(UniteJeuxCoefficients()), rappel, donnees);
}

void InitialiserRelationsEleveJeu() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsEleveJeu());
    Unite->Initialiser();
    InscrireUniteTable(".REJ", *Unite);
    Eleves = VoisineDeUnite(UniteEleves);
    Jeux = VoisineParTag(".JEU");
    Periodes = VoisineParTag(".PER");
    InstallerCrochets();
}

void FinaliserRelationsEleveJeu() {
    EvenementsEnregistrements.Desabonner("RelationsEleveJeu");
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
