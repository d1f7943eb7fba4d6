/*
 * Keeps the table of reference subjects: it tells the storage layer how a record is laid out on
 * disk and indexed, then creates, changes, finds, walks and deletes records through one shared
 * table unit. The basic operations act on the current record, whose buffer also holds the key of a
 * search. Those that take a record number save the cursor, go to that record and then act on it.
 * Changes of display order gather their record numbers first and write afterwards.
 * InitialiserMetaMatieres has to run before the basic operations.
 */
#include "tables/services/TvlMetaMatiere.h"

#include <memory>
#include <utility>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/services/CrochetsServices.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNom_MetaMatiere = 2, kIndexOrdreMetaMatiere = 3;
// 4 bytes for Ident, 31 for Nom, 51 for Libelle, 1 for each flag, 4 for Couleur and 4 for Ordre;
// CleFichier stays in memory, which is why the struct takes 100.
constexpr uint32_t kTailleDisqueMetaMatiere = 96;

// The offsets must match CoderMetaMatiere byte for byte. A nonzero flag byte is read as 1, and an
// Ordre of -1 comes back from FF FF FF FF.
bool DecoderMetaMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MetaMatiere*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Libelle.Lire(d + 35);
    r.Modifiable = d[86] != 0;
    r.AfficheeHistorique = d[87] != 0;
    r.Couleur = LireU32(d + 88);
    r.Ordre = static_cast<int32_t>(LireU32(d + 92));
    return true;
}

void CoderMetaMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MetaMatiere*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 35);
    d[86] = r.Modifiable;
    d[87] = r.AfficheeHistorique;
    EcrireU32(r.Couleur, d + 88);
    EcrireU32(static_cast<uint32_t>(r.Ordre), d + 92);
}

void InitialiserMetaMatiere(void* m) {
    auto& r = *static_cast<MetaMatiere*>(m);
    r.Modifiable = 1;
    r.AfficheeHistorique = 1;
    r.Couleur = kCouleurJaune;
    r.Ordre = -1;
}

// Key parts point into the current record's buffer, so a search first writes its key there. In the
// order index the name comes second: two subjects of order 3 are walked in name order.
void DefinirIndexMetaMatiere(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MetaMatiere>(t);
    StockageDefinirIndex(t, kIndexNom_MetaMatiere, 1, true);
    StockageDefinirPartieCle(t, kIndexNom_MetaMatiere, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexOrdreMetaMatiere, 2, false);
    StockageDefinirPartieCle(t, kIndexOrdreMetaMatiere, 1, &b.Ordre, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexOrdreMetaMatiere, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteMetaMatiere;

uint32_t NumeroCourantMetaMatiere() { return StockageNumeroRecordCourant(UniteMetaMatiere->Table()); }

// numeroGarde is the record allowed to bear the name already: the current one on a change, so that
// it can keep its own name, and 0 on a creation. The 30 is the capacity of Nom.
bool NomAcceptableMetaMatiere(const std::string& nom, uint32_t numeroGarde) {
    return NomAcceptableServices(UniteMetaMatiere->Table(), 30, nom, numeroGarde, [&] { return MetaMatieresTrouverParNom(nom); },
                                 "TvlMetaMatiereNomVide", "TvlMetaMatiereNomExistant");
}

bool SupprimerCourantMetaMatiere() {
    // Taken before the deletion and captured by value, so the callback names the right record
    // wherever the cursor stands by then.
    const uint32_t numero = NumeroCourantMetaMatiere();
    return UniteMetaMatiere->Supprimer(CM_SUPPRIMER_METAMATIERE, [numero] {
        SupprimerRelationsNiveauMetaMatiereDeLaMetaMatiere(numero);
        UniteMetaMatiere->AnnoncerAvantSuppression(numero);
    });
}

std::vector<uint32_t> NumerosMetaMatiere(bool (*garder)()) {
    std::vector<uint32_t> numeros;
    UniteMetaMatiere->Parcourir(kIndexNom_MetaMatiere, [&] {
        if (garder()) numeros.push_back(NumeroCourantMetaMatiere());
        return false;
    });
    return numeros;
}

void SupprimerNumerosMetaMatiere(const std::vector<uint32_t>& numeros) {
    // Leaves before the bracket opens, so an empty list starts no command.
    if (numeros.empty()) return;
    TPositionSauvee position(UniteMetaMatiere->Table());
    TCommandeEnCours cmd(CM_SUPPRIMER_METAMATIERES);
    TCrochetTable crochet;
    for (uint32_t numero : numeros)
        if (StockageAllerAuRecord(UniteMetaMatiere->Table(), numero)) SupprimerCourantMetaMatiere();
}

} // namespace

DescriptionTable DescriptionMetaMatieres() {
    DescriptionTable d;
    DecrireEnregistrement<MetaMatiere>(d);
    d.Tag = ".MTM";
    d.NumeroTable = 14;
    d.EmplacementCompteur = 12;
    d.OctetCommande = 0x15;
    d.TailleDisque = kTailleDisqueMetaMatiere;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisqueMetaMatiere, DecoderMetaMatiere}};
    d.Coder = CoderMetaMatiere;
    d.InitialiserChamps = InitialiserMetaMatiere;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexMetaMatiere;
    d.IndexNom = kIndexNom_MetaMatiere;
    return d;
}

TVL_DEFINIR_UNITE(MetaMatiere, MetaMatieres, MetaMatiereCourante, *UniteMetaMatiere)

bool MetaMatieresCreer(const std::string& nom, const std::string& libelle, uint8_t modifiable) {
    if (!NomAcceptableMetaMatiere(nom, 0)) return false;
    MetaMatiere r;
    // The defaults have to come first, or they would put Modifiable back to 1 over the argument.
    MetaMatieresInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Libelle.Affecter(libelle);
    r.Modifiable = modifiable;
    return UniteMetaMatiere->Creer(&r, CM_CREER_METAMATIERE);
}

bool MetaMatieresModifier(const MetaMatiere& r) {
    if (!NomAcceptableMetaMatiere(r.Nom.Texte(), NumeroCourantMetaMatiere())) return false;
    return UniteMetaMatiere->Modifier(&r, CM_MODIFIER_METAMATIERE);
}

bool ModifierMetaMatiere(const MetaMatiere& r) { return MetaMatieresModifier(r); }

bool MetaMatieresModifierLibelle(const std::string& nom) {
    if (!NomAcceptableMetaMatiere(nom, NumeroCourantMetaMatiere())) return false;
    ShortString<30> valeur;
    valeur.Affecter(nom);
    // Writes Nom, the short name, and leaves Libelle alone; the ShortString gives the bytes the
    // form and size of the field.
    return UniteMetaMatiere->ModifierChamp(CM_MODIFIER_LIBELLE_METAMATIERE, offsetof(MetaMatiere, Nom), &valeur, sizeof valeur);
}

bool MetaMatieresModifierCouleur(uint32_t couleur) {
    return UniteMetaMatiere->ModifierChamp(CM_MODIFIER_COULEUR_METAMATIERE, offsetof(MetaMatiere, Couleur), &couleur, 4);
}

void ModifierCouleurMetaMatieres(const std::vector<uint32_t>& ensemble, uint32_t couleur) {
    TPositionSauvee position(UniteMetaMatiere->Table());
    TCommandeEnCours cmd(CM_MODIFIER_COULEUR_METAMATIERES);
    TCrochetTable crochet;
    for (uint32_t numero : ensemble)
        if (StockageAllerAuRecord(UniteMetaMatiere->Table(), numero))
            UniteMetaMatiere->ModifierChamp(CM_MODIFIER_COULEUR_METAMATIERES, offsetof(MetaMatiere, Couleur), &couleur, 4);
}

bool MetaMatiereModifierOrdre(int32_t ordre) {
    MetaMatiere r = MetaMatiereCourante();
    r.Ordre = ordre;
    return UniteMetaMatiere->Modifier(&r, CM_MODIFIER_METAMATIERE);
}

bool MetaMatiereModifierAffichee(bool affichee) {
    MetaMatiere r = MetaMatiereCourante();
    r.AfficheeHistorique = affichee ? 1 : 0;
    return UniteMetaMatiere->Modifier(&r, CM_MODIFIER_METAMATIERE);
}

void MetaMatieresNormaliserOrdre() {
    // Gathered before any change, because writing Ordre moves a record within the index being
    // walked.
    std::vector<uint32_t> ordonnes;
    UniteMetaMatiere->Parcourir(kIndexOrdreMetaMatiere, [&] {
        if (MetaMatiereCourante().Ordre >= 0) ordonnes.push_back(NumeroCourantMetaMatiere());
        return false;
    });
    TPositionSauvee position(UniteMetaMatiere->Table());
    int32_t rang = 0;
    // The rank rises only for a record that is found, and only a differing order is written: 0, 2,
    // 3 becomes 1, 2, 3 with a single write.
    for (uint32_t numero : ordonnes)
        if (StockageAllerAuRecord(UniteMetaMatiere->Table(), numero) && MetaMatiereCourante().Ordre != ++rang)
            MetaMatiereModifierOrdre(rang);
}

bool MetaMatieresTrouverParNom(const std::string& nom) {
    // Overwrites the name in the current buffer, where the index reads its key, so a caller that
    // needs its current record must save the position. Affecter cuts at 30 characters: a longer
    // name finds the subject stored under its first 30.
    MetaMatiereCourante().Nom.Affecter(nom);
    return UniteMetaMatiere->Chercher(kIndexNom_MetaMatiere);
}

bool MetaMatieresParcourir(RappelMetaMatieres rappel, void* donnees) {
    return UniteMetaMatiere->Parcourir(kIndexNom_MetaMatiere, [&] { return rappel(donnees); });
}

bool MetaMatieresParcourirParOrdre(RappelMetaMatieres rappel, void* donnees, int32_t de, int32_t a) {
    return UniteMetaMatiere->Parcourir(kIndexOrdreMetaMatiere, [&] {
        const int32_t ordre = MetaMatiereCourante().Ordre;
        // Both bounds are included, and a record outside them just lets the walk continue. Only a
        // true from rappel stops it; bounds of 1 and 3 pass over orders -1, 0 and 4.
        return ordre >= de && ordre <= a && rappel(donnees);
    });
}

void MetaMatiereDonnerLibelle(bool avecNom, std::string& texte) {
    const MetaMatiere& r = MetaMatiereCourante();
    texte = r.Libelle.Texte();
    if (avecNom && texte == "OPTION FACULTATIVE") texte += " " + r.Nom.Texte();
}

void LireLibelleMetaMatiere(uint32_t metaMatiere, bool avecNom, std::string& texte) {
    texte.clear();
    TPositionSauvee position(UniteMetaMatiere->Table());
    if (metaMatiere && StockageAllerAuRecord(UniteMetaMatiere->Table(), metaMatiere)) MetaMatiereDonnerLibelle(avecNom, texte);
}

std::string LibelleMetaMatiere() {
    std::string texte;
    MetaMatiereDonnerLibelle(false, texte);
    return texte;
}

void MetaMatiereDonnerNomEtCouleur(TypeChaineEtCouleur& r) {
    r.Chaine = MetaMatiereCourante().Nom.Texte();
    r.Couleur = MetaMatiereCourante().Couleur;
}

bool MetaMatiereEstUtilisee() {
    const uint32_t numero = NumeroCourantMetaMatiere();
    return MatiereAvecMetaMatiere(numero) ||
           MetaMatiereALiensNiveau(numero) || UniteMetaMatiere->Veto(numero).has_value();
}

bool MetaMatiereEstProtegee() { return MetaMatiereCourante().Modifiable == 0 || MetaMatiereEstUtilisee(); }

bool MetaMatieresSupprimer() {
    if (SuppressionRefusee(*UniteMetaMatiere, NumeroCourantMetaMatiere(), "TvlMetaMatiereEquivalenceNonSupprimee")) return false;
    return SupprimerCourantMetaMatiere();
}

// The list is complete before the first deletion, so the walk does not run over an index that is
// being emptied. No confirmation is asked.
void MetaMatieresPurgerNonUtilisees() { SupprimerNumerosMetaMatiere(NumerosMetaMatiere([] { return !MetaMatiereEstProtegee(); })); }
void MetaMatieresPurger() {
    if (UniteMetaMatiere && UniteMetaMatiere->Table()) MetaMatieresPurgerNonUtilisees();
}

bool MetaMatieresSupprimerSelection(std::vector<uint32_t>& ensemble) {
    // For a set of 4, 7 and 9 where 4 is free, 7 is used and 9 no longer exists, possibles gets 4
    // and gardes gets 7; after a yes, 4 is deleted and the set holds only 7.
    std::vector<uint32_t> possibles, gardes;
    {
        TPositionSauvee position(UniteMetaMatiere->Table());
        for (uint32_t numero : ensemble) {
            if (!StockageAllerAuRecord(UniteMetaMatiere->Table(), numero)) continue;
            (MetaMatiereEstProtegee() ? gardes : possibles).push_back(numero);
        }
    }
    std::string question = TraduireCle("TvlMetaMatiereConfirmerSuppressionSelection");
    if (!gardes.empty())
        question = std::to_string(gardes.size()) + " " + TraduireCle("TvlMetaMatiereEquivalence") + " " +
                   TraduireCle(gardes.size() == 1 ? "TvlMetaMatiereEquivalenceNonSupprimee"
                                                       : "TvlMetaMatiereEquivalencesNonSupprimees") +
                   "\n" + question;
    if (possibles.empty()) {
        SignalerRefusServices(gardes.size() == 1 ? "TvlMetaMatiereEquivalenceNonSupprimee"
                                                 : "TvlMetaMatiereEquivalencesNonSupprimees");
        return false;
    }
    // A no leaves both the table and the caller's set as they were.
    if (!ControlesDonnees.DemanderConfirmation(question)) return false;
    SupprimerNumerosMetaMatiere(possibles);
    ensemble = gardes;
    return true;
}

namespace {
// The reference subject of that record number made current for the action, the cursor kept.
template <class R>
R SurMetaMatiere(uint32_t numero, R sinon, const std::function<R(MetaMatiere&)>& action) {
    if (!UniteMetaMatiere || !UniteMetaMatiere->Table() || numero == 0) return sinon;
    // Put back when the function returns, after the result has been built; R must therefore be a
    // value of its own, not a reference into the buffer.
    TPositionSauvee position(UniteMetaMatiere->Table());
    return StockageAllerAuRecord(UniteMetaMatiere->Table(), numero) ? action(MetaMatiereCourante()) : sinon;
}
} // namespace

uint32_t NumeroMetaMatiereParNom(const std::string& nom) {
    if (!UniteMetaMatiere || !UniteMetaMatiere->Table()) return 0;
    TPositionSauvee position(UniteMetaMatiere->Table());
    return MetaMatieresTrouverParNom(nom) ? StockageNumeroRecordCourant(UniteMetaMatiere->Table()) : 0;
}

uint32_t CreerMetaMatiereNumero(const std::string& nom, const std::string& libelleLong, uint8_t indicateur) {
    if (!UniteMetaMatiere || !UniteMetaMatiere->Table()) return 0;
    // No position is saved here: the new record stays current, and its number is read from the
    // cursor.
    return MetaMatieresCreer(nom, libelleLong, indicateur) ? StockageNumeroRecordCourant(UniteMetaMatiere->Table()) : 0;
}

std::string NomDeMetaMatiere(uint32_t metaMatiere) {
    return SurMetaMatiere<std::string>(metaMatiere, {}, [](MetaMatiere& r) { return r.Nom.Texte(); });
}

std::string LibelleDeMetaMatiere(uint32_t metaMatiere) {
    return SurMetaMatiere<std::string>(metaMatiere, {}, [](MetaMatiere& r) { return r.Libelle.Texte(); });
}

uint32_t CouleurDeMetaMatiere(uint32_t metaMatiere) {
    // Black is also 0, so this result alone does not tell a missing record from a black one.
    return SurMetaMatiere<uint32_t>(metaMatiere, 0, [](MetaMatiere& r) { return r.Couleur; });
}

void ModifierCouleurDeMetaMatiere(uint32_t metaMatiere, uint32_t couleur) {
    SurMetaMatiere<bool>(metaMatiere, false, [couleur](MetaMatiere&) { return MetaMatieresModifierCouleur(couleur); });
}

bool ModifierAfficheeDeMetaMatiere(uint32_t metaMatiere, bool affichee) {
    return SurMetaMatiere<bool>(metaMatiere, false, [affichee](MetaMatiere& r) {
        return (r.AfficheeHistorique != 0) != affichee && MetaMatiereModifierAffichee(affichee);
    });
}

void DeplacerOrdreMetaMatiere(uint32_t deplacee, uint32_t depassee) {
    if (!UniteMetaMatiere || !UniteMetaMatiere->Table() || deplacee == depassee) return;
    const auto ordre = [](uint32_t numero) {
        // Read unsigned, -1 becomes 4294967295 and so ranks after the real orders.
        return SurMetaMatiere<uint32_t>(numero, 0, [](MetaMatiere& r) { return uint32_t(r.Ordre); });
    };
    // Existence is tested apart, since the lambda above gives 0 for a missing record, which is
    // also a possible order.
    if (!SurMetaMatiere<bool>(deplacee, false, [](MetaMatiere&) { return true; }) ||
        !SurMetaMatiere<bool>(depassee, false, [](MetaMatiere&) { return true; }))
        return;
    const uint32_t quitte = ordre(deplacee), pris = ordre(depassee);
    if (quitte == pris) return;
    const bool monte = pris < quitte;
    // With orders A1 B2 C3 D4, moving D past B gives quitte 4 and pris 2: B goes to 3, C to 4,
    // then D to 2. Moving A past C instead gives quitte 1 and pris 3: B goes to 1, C to 2, then A
    // to 3. The list is filled first because each write reorders the index.
    std::vector<std::pair<uint32_t, int32_t>> decales;
    UniteMetaMatiere->Parcourir(kIndexOrdreMetaMatiere, [&] {
        const uint32_t numero = NumeroCourantMetaMatiere();
        const uint32_t o = uint32_t(MetaMatiereCourante().Ordre);
        // The moved record is written on its own at the end, and a record without an order has no
        // place to shift.
        if (numero == deplacee || o == uint32_t(-1)) return false;
        if (monte && o >= pris && o < quitte) decales.emplace_back(numero, int32_t(o + 1));
        else if (!monte && o > quitte && o <= pris && o != 0) decales.emplace_back(numero, int32_t(o - 1));
        return false;
    });
    TCommandeEnCours cmd(CM_MODIFIER_METAMATIERE);
    TCrochetTable crochet;
    for (const auto& [numero, nouvel] : decales)
        SurMetaMatiere<bool>(numero, false, [nouvel](MetaMatiere&) { return MetaMatiereModifierOrdre(nouvel); });
    // Converted back to signed, 4294967295 becomes -1 again: moved past a subject without an
    // order, this one loses its own.
    SurMetaMatiere<bool>(deplacee, false, [pris](MetaMatiere&) { return MetaMatiereModifierOrdre(int32_t(pris)); });
}

void InitialiserMetaMatieres() {
    UniteMetaMatiere = std::make_unique<TUniteTable>(DescriptionMetaMatieres());
    UniteMetaMatiere->Initialiser();
}

void FinaliserMetaMatieres() { UniteMetaMatiere.reset(); }

} // namespace tvl
