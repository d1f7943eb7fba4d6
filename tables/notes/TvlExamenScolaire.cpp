/*
 * Keeps the table of school exams, each a record with four texts, and answers questions about an
 * exam from its names. Lookups by record number share one helper that moves the cursor, takes the
 * texts and puts the cursor back, while key searches and walks work on the unit's current record.
 * An exam's kind is found by comparing its names with fixed ones or with entries of the standard
 * list, which also feeds the default creation. InitialiserExamensScolaires builds the shared unit
 * and must run before the rest.
 */
#include "tables/notes/TvlExamenScolaire.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/notes/ExamensScolairesStandard.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"

namespace tvl {

namespace {

constexpr int kNumeroTableExamenScolaire = 4;
constexpr uint32_t kIndexNomExamenScolaire = 2;

std::unique_ptr<TUniteTable> UniteExamenScolaire;

// Refers to the record the cursor stands on, so its content changes with a move or a search. It
// needs a built unit, which callers can test through T_ExamenScolaire: that one gives null without
// a unit.
ExamenScolaire& C_ExamenScolaire() { return Courant<ExamenScolaire>(*UniteExamenScolaire); }
TTableStockage* T_ExamenScolaire() { return UniteExamenScolaire ? UniteExamenScolaire->Table() : nullptr; }

// The disk record is the memory record without its leading CleFichier. A text takes its capacity
// plus a length byte: Nom starts at 4 and fills 21 bytes, so Serie starts at 25, NomLong at 25 +
// 51 = 76, LibelleOption at 76 + 81 = 157, and the end is 157 + 51 = 208. CoderExamenScolaire must
// keep the same offsets.
bool DecoderExamenScolaire(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ExamenScolaire*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Serie.Lire(d + 25);
    r.NomLong.Lire(d + 76);
    r.LibelleOption.Lire(d + 157);
    return true;
}

void CoderExamenScolaire(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ExamenScolaire*>(m);
    // Cleared first, so that bytes no field writes are zeros and not what the buffer held before.
    std::memset(d, 0, kTailleExamenScolaireDisque);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    r.Serie.Ecrire(d + 25);
    r.NomLong.Ecrire(d + 76);
    r.LibelleOption.Ecrire(d + 157);
}

// The key parts point into the current record, which is why a search first writes its texts there.
// Two exams may share a name as long as their long names differ.
void DefinirIndexExamenScolaire(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ExamenScolaire>(t);
    StockageDefinirIndex(t, kIndexNomExamenScolaire, 2, true);
    StockageDefinirPartieCle(t, kIndexNomExamenScolaire, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNomExamenScolaire, 2, &b.NomLong, sizeof b.NomLong, ComparerChaineCourte);
}

// The long name of the exam given by record number; false when there is none.
bool NomLongDe(uint32_t examen, std::string& nomLong, std::string* nom = nullptr) {
    if (!T_ExamenScolaire() || examen == 0) return false;
    // Puts the cursor back when the function ends, on failure too. The texts are therefore taken
    // before the return, while the requested exam is current.
    TPositionSauvee position(T_ExamenScolaire());
    if (!StockageAllerAuRecord(T_ExamenScolaire(), examen)) return false;
    nomLong = C_ExamenScolaire().NomLong.Texte();
    if (nom) *nom = C_ExamenScolaire().Nom.Texte();
    return true;
}

// The series are places in the standard list counted from 1, so 7 reads entry 6. Long names alone
// are compared, and an exam that does not exist belongs to no list.
bool NomLongParmi(uint32_t examen, std::initializer_list<int> series) {
    std::string nomLong;
    if (!NomLongDe(examen, nomLong)) return false;
    for (int e : series)
        if (nomLong == ExamensScolairesStandard()[size_t(e - 1)].NomLong) return true;
    return false;
}

const ExamenScolaireStandard& StandardExamenScolaire(int e) { return ExamensScolairesStandard()[size_t(e - 1)]; }

// Fix of 7.0.2.11: the technology of E12 counted twice, the professional discovery of E16 and E17
// had the code of the 3-hour option.
bool CorrigerCoefficient109(void*) {
    RelationExamenMetaMatiere r = RelationExamenMetaMatiereCourante();
    if (r.Code.Texte() == "109" && r.Coefficient == 0x200) {
        r.Coefficient = 0x100;
        ModifierRelationExamenMetaMatiere(r);
    }
    return false;
}

bool CorrigerCode110(void*) {
    RelationExamenMetaMatiere r = RelationExamenMetaMatiereCourante();
    if (r.Code.Texte() == "110") {
        r.Code.Affecter("111");
        ModifierRelationExamenMetaMatiere(r);
    }
    return false;
}

// The search matters for its effect too: it makes the exam current, and the walk that follows is
// not told which exam to take. A base without that standard exam is left as it is.
void CorrigerRelations(int serie, RappelRelationExamen correction) {
    if (ExamenScolaireParNomEtNomLong(StandardExamenScolaire(serie).Nom, StandardExamenScolaire(serie).NomLong) == 0) return;
    ExamenScolaireParcourirMetaMatieres(correction, nullptr);
}

} // namespace

DescriptionTable DescriptionExamensScolaires() {
    DescriptionTable d;
    DecrireEnregistrement<ExamenScolaire>(d);
    d.Tag = ".EXA";
    d.NumeroTable = kNumeroTableExamenScolaire;
    d.EmplacementCompteur = 2;
    d.OctetCommande = 0x0F;
    d.TailleDisque = kTailleExamenScolaireDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleExamenScolaireDisque, DecoderExamenScolaire}};
    d.Coder = CoderExamenScolaire;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexExamenScolaire;
    d.CreerParDefaut = CreerExamensScolairesParDefaut;
    // A merge reads the exams and keeps none: the base's own stay.
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(ExamenScolaire, ExamensScolaires, ExamenScolaireCourant, *UniteExamenScolaire)

uint8_t GenreArrondiPointsExamen() { return AdministrationDonnees.GenreArrondiPointsExamen(); }

bool ExamensScolairesParcourir(RappelExamenScolaire rappel, void* donnees) {
    return ParcourirNumeros(T_ExamenScolaire(), [&] { return rappel(donnees); });
}

bool CreerExamenScolaire(const std::string& nom, const std::string& serie, const std::string& nomLong,
                         const std::string& libelleOption) {
    ExamenScolaire r;
    // Must come before the texts are set, or it would wipe them. Ident stays 0 here: the number is
    // not chosen by this function.
    std::memset(&r, 0, sizeof r);
    r.Nom.Affecter(nom);
    r.Serie.Affecter(serie);
    r.NomLong.Affecter(nomLong);
    r.LibelleOption.Affecter(libelleOption);
    return UniteExamenScolaire->Creer(&r, CM_CREER_EXAMEN_SCOLAIRE);
}

// The false lets the walk go on to the next exam, which is how the conversion empties the table.
bool SupprimerExamenScolaireCourant(void*) {
    UniteExamenScolaire->Supprimer(CM_SUPPRIMER_EXAMEN_SCOLAIRE);
    return false;
}

void CreerExamensScolairesParDefaut() {
    if (!T_ExamenScolaire()) return;
    // Both objects last until the function returns, so the whole run of creations falls within
    // them.
    TCommandeEnCours commande(CM_CREER_EXAMENS_SCOLAIRES_PAR_DEFAUT);
    TCrochetTable crochet;
    for (const ExamenScolaireStandard& e : ExamensScolairesStandard())
        CreerExamenScolaire(e.Nom, e.Serie, e.NomLong, e.LibelleOption);
}

void ExamenScolaireDonnerNom(std::string& nom) { nom = C_ExamenScolaire().Nom.Texte(); }

void ExamenScolaireDonnerLibelleSerie(bool court, std::string& texte) {
    texte = TraduireCle("TvlExamenScolaireSerie") + " " + (court ? C_ExamenScolaire().Serie.Texte() : C_ExamenScolaire().NomLong.Texte());
}

void ExamenScolaireDonnerLibelleOption(std::string& texte) { texte = C_ExamenScolaire().LibelleOption.Texte(); }

std::string LibelleExamenScolaire(uint32_t examen) {
    std::string nomLong, nom;
    return NomLongDe(examen, nomLong, &nom) ? nom : std::string();
}

int ExamenScolaireDonnerFiliere(uint32_t examen) {
    std::string nomLong, nom;
    if (!NomLongDe(examen, nomLong, &nom)) return kFiliereAutre;
    if (nom == "SC-LV2" || nom == "SC DP6") return kFiliereCollege;
    if (nom == "SP" || nom == "SP DP6") return kFiliereProfessionnelle;
    return kFiliereAutre;
}

// These lists overlap: series 17 is also in the next one, and series 15 is in the next and the
// last, so one exam can answer true to two of the questions.
bool ExamenScolaireEstSciencesPhysiques(uint32_t examen) { return NomLongParmi(examen, {7, 17}); }
bool ExamenScolaireEstAvecDecouverteProfessionnelle(uint32_t examen) {
    return NomLongParmi(examen, {4, 5, 12, 14, 15, 16, 17, 18});
}
bool ExamenScolaireEstAvecGrecOuDP3(uint32_t examen) { return NomLongParmi(examen, {2, 15, 13}); }

uint32_t ExamenScolaireParNomEtNomLong(const std::string& nom, const std::string& nomLong) {
    if (!T_ExamenScolaire()) return 0;
    // The current record serves as the search key, so its names are overwritten even when nothing
    // is found. A caller that still needs the current exam saves the position first.
    C_ExamenScolaire().Nom.Affecter(nom);
    C_ExamenScolaire().NomLong.Affecter(nomLong);
    return UniteExamenScolaire->Chercher(kIndexNomExamenScolaire) ? StockageNumeroRecordCourant(T_ExamenScolaire()) : 0;
}

void ExamensScolairesConvertir() {
    if (!T_ExamenScolaire()) return;
    if (EstVersionFichierAnterieure(7, 0, 2, 9)) {
        TCrochetTable crochet;
        ExamensScolairesParcourir(SupprimerExamenScolaireCourant, nullptr);
        // Belongs between the deletion and the creation: earlier, old exams would still hold the
        // low idents; later, idents just given out could be given again.
        UniteExamenScolaire->Compteur() = 0;
        CreerExamensScolairesParDefaut();
    }
    if (EstVersionFichierAnterieure(7, 0, 2, 11)) {
        // The corrections search for exams and so move the cursor. The inner block ends the life
        // of the hook object before the position is restored.
        UniteExamenScolaire->SauverPosition();
        {
            TCrochetTable crochet;
            CorrigerRelations(12, CorrigerCoefficient109);
            CorrigerRelations(16, CorrigerCode110);
            CorrigerRelations(17, CorrigerCode110);
        }
        UniteExamenScolaire->RestaurerPosition();
    }
}

void ExamensScolairesAjusterCompteur() { UniteExamenScolaire->AjusterDernierIdent(); }

void InitialiserExamensScolaires() {
    ConstruireUnite(UniteExamenScolaire, DescriptionExamensScolaires());
}

void FinaliserExamensScolaires() {
    UniteExamenScolaire.reset();
}

} // namespace tvl
