/*
 * Keeps at most one sheet per pupil: his A2 subject, an optional subject, his A2 and B2I
 * evaluations and his brevet opinion. The readers and the Affecter functions start from the pupils
 * table's current record and look the sheet up by pupil, the Affecter functions making it when it
 * is missing, while the Modifier functions change whichever sheet is current. Sheets also follow
 * events: a class entering the 3EME level gets them for its pupils, one leaving it loses them, and
 * a deleted pupil takes his with him. InitialiserInfosBrevetEleve builds the unit and subscribes
 * to these events, so it has to run first.
 */
#include "tables/notes/TvlInfosBrevetEleve.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlService.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurInfosBrevetEleve, TVerificateurNetQa)

namespace {

constexpr const char* kTagInfosBrevetEleve = ".IBE";
constexpr const char* kAbonneInfosBrevetEleve = "InfosBrevetEleve";
constexpr int kNumeroTableInfosBrevetEleve = 149;
constexpr int kCompteurInfosBrevetEleve = 150;
constexpr uint32_t kIndexCleInfosBrevetEleve = 2, kIndexEleveInfosBrevetEleve = 3;

std::unique_ptr<TUniteTable> Unite_InfosBrevetEleve;
std::unique_ptr<TVerificateurInfosBrevetEleve> Verificateur_InfosBrevetEleve;
// The pupils and subjects tables, looked up by tag in InitialiserInfosBrevetEleve. The decoder and
// the coder go through them to turn idents into record numbers and back.
TableVoisine ElevesInfosBrevetEleve_, MatieresInfosBrevetEleve_;

// Null before InitialiserInfosBrevetEleve and after FinaliserInfosBrevetEleve. Functions that may
// be called outside that span test it first and answer false, 0 or nothing.
TTableStockage* T_InfosBrevetEleve() { return Unite_InfosBrevetEleve ? Unite_InfosBrevetEleve->Table() : nullptr; }
// The unit's current record buffer, by reference. It dereferences the unit, so a caller tests
// T_InfosBrevetEleve first, and a later cursor move changes what the reference shows.
InfosBrevetEleve& C_InfosBrevetEleve() { return Courant<InfosBrevetEleve>(*Unite_InfosBrevetEleve); }
uint32_t NumeroInfosBrevetEleve() { return T_InfosBrevetEleve() ? StockageNumeroRecordCourant(T_InfosBrevetEleve()) : 0; }
// Record number of the pupils table's current pupil, 0 when that table is absent. ChercherEleve
// refuses 0, so no pupil simply means no sheet.
uint32_t EleveCourantInfosBrevetEleve_() { return UniteEleves().Table() ? StockageNumeroRecordCourant(UniteEleves().Table()) : 0; }

// Run through ApresDeclaration. The old verifier is destroyed before the new one is constructed,
// so that two never exist at once; assigning the new one directly would overlap them.
void DeclarerInfosBrevetEleve(int32_t indexRegistre) {
    Verificateur_InfosBrevetEleve.reset();
    Verificateur_InfosBrevetEleve = std::make_unique<TVerificateurInfosBrevetEleve>(indexRegistre);
}

// The disk form is four 32-bit values at 0, 4, 8 and 12, then single bytes from 16. These offsets
// have to match those in CoderInfosBrevetEleve.
bool DecoderInfosBrevetEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InfosBrevetEleve*>(m);
    r.Ident = LireU32(d);
    // The disk holds the ident of the pupil or subject, memory its record number, hence the
    // conversion through the neighbour table. Copying the value as it stands would make it point
    // at an unrelated record.
    r.Eleve = NumeroDepuisIdentLu(ElevesInfosBrevetEleve_, LireU32(d + 4));
    r.MatiereA2 = NumeroDepuisIdentLu(MatieresInfosBrevetEleve_, LireU32(d + 8));
    r.MatiereOptionnelle = NumeroDepuisIdentLu(MatieresInfosBrevetEleve_, LireU32(d + 12));
    r.EvaluationA2 = d[16];
    r.EvaluationB2I = d[17];
    r.AvisBrevet = d[18];
    return true;
}

// The reverse of the decoder: record numbers go back to idents before being written. The fields
// cover bytes 0 to 19, so a new one must start at 20 and calls for a new disk size.
void CoderInfosBrevetEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const InfosBrevetEleve*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesInfosBrevetEleve_, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(MatieresInfosBrevetEleve_, r.MatiereA2), d + 8);
    EcrireU32(IdentPourDisque(MatieresInfosBrevetEleve_, r.MatiereOptionnelle), d + 12);
    d[16] = r.EvaluationA2;
    d[17] = r.EvaluationB2I;
    d[18] = r.AvisBrevet;
    d[19] = r.Reserve;
}

// The pupil index is unique and has a single part, the Eleve field of the current record buffer.
// Uniqueness is what holds the table to one sheet per pupil, and CreerInfosBrevetEleve relies on
// it to refuse a second.
void DefinirIndexInfosBrevetEleve(TTableStockage* t) {
    const auto& b = EnregistrementCourant<InfosBrevetEleve>(t);
    StockageDefinirIndex(t, kIndexEleveInfosBrevetEleve, 1, true);
    StockageDefinirPartieCle(t, kIndexEleveInfosBrevetEleve, 1, &b.Eleve, 4, ComparerCardinal);
}

// The search key is read from the current record buffer, so the pupil is written there first. This
// overwrites the buffer and moves the cursor: callers that must leave the table as they found it
// hold a TPositionSauvee around the call.
bool ChercherEleve(uint32_t eleve) {
    if (!T_InfosBrevetEleve() || eleve == 0) return false;
    C_InfosBrevetEleve().Eleve = eleve;
    return Unite_InfosBrevetEleve->Chercher(kIndexEleveInfosBrevetEleve);
}

// The value the current pupil's record holds, 0 without a record.
template <class V>
V LireDuCourant(V InfosBrevetEleve::*champ) {
    if (!T_InfosBrevetEleve()) return 0;
    TPositionSauvee position(T_InfosBrevetEleve());
    return ChercherEleve(EleveCourantInfosBrevetEleve_()) ? C_InfosBrevetEleve().*champ : V{0};
}

// The bits of the values the listed pupils' records hold.
uint8_t ValeursInfosBrevetEleve(const LongSet& eleves, uint8_t InfosBrevetEleve::*champ) {
    // One bit per value met: sheets holding 1 and 3 give 2 + 8 = 10. Bit 0 means that a sheet
    // holds 0; a pupil without a sheet adds no bit. Values of 8 and more are skipped, as they have
    // no place in the byte.
    uint8_t bits = 0;
    if (!T_InfosBrevetEleve()) return bits;
    TPositionSauvee position(T_InfosBrevetEleve());
    for (uint32_t i = 1; i <= eleves.Nombre; ++i)
        if (ChercherEleve(eleves[i]) && C_InfosBrevetEleve().*champ < 8) bits = uint8_t(bits | (1u << (C_InfosBrevetEleve().*champ)));
    return bits;
}

template <class V>
bool EcrireInfosBrevetEleve(uint32_t commande, V InfosBrevetEleve::*champ, V valeur) {
    // Works on the sheet that is current and needs the unit to exist, since it dereferences it
    // without a test.
    return ModifierChampCourant(*Unite_InfosBrevetEleve, commande, champ, valeur);
}

// The record of the current pupil, made when he has none.
bool SurRecordDuCourant(const std::function<bool()>& changer) {
    // The sheet is made with no A2 subject. `changer` acts on the current sheet, so both the
    // search and the creation have to leave the pupil's sheet current before it runs; the saved
    // position then puts the cursor back.
    if (!T_InfosBrevetEleve()) return false;
    TPositionSauvee position(T_InfosBrevetEleve());
    const uint32_t eleve = EleveCourantInfosBrevetEleve_();
    if (!ChercherEleve(eleve) && !CreerInfosBrevetEleve(eleve, 0)) return false;
    return changer();
}

// One change per pupil of the set, under the set's command and one bracket.
void ChangerEleves(LongSet& eleves, uint32_t commande, const std::function<bool()>& changer) {
    if (eleves.Nombre == 0 || !T_InfosBrevetEleve() || !UniteEleves().Table()) return;
    // Destruction runs in reverse order: the bracket closes first, then the pupils cursor returns,
    // then the command ends. Keep these three declarations in this order.
    TCommandeEnCours cmd(commande);
    TPositionSauvee pe(UniteEleves().Table());
    TCrochetTable crochet;
    TraiterEnsemble(eleves, [&](uint32_t eleve) {
        // The changes passed in read the current pupil, so the cursor has to reach him before
        // `changer` runs. A pupil whose record cannot be reached is left unchanged.
        return StockageAllerAuRecord(UniteEleves().Table(), eleve) && changer();
    });
}

// Record number of the level labelled 3EME, 0 when the base has none; the levels cursor is kept.
uint32_t NiveauTroisieme() {
    if (!UniteNiveaux().Table()) return 0;
    TPositionSauvee position(UniteNiveaux().Table());
    return NiveauTrouverParLibelle("3EME") ? NumeroCourant(UniteNiveaux()) : 0;
}

void ChangerNiveauDeClasseInfosBrevetEleve(uint32_t classe, const Modification& m) {
    // The event carries its values in a variant. Unless both the old and the new one are level
    // record numbers, there is nothing to compare and the event is ignored.
    const auto* ancien = std::get_if<uint32_t>(&m.Ancien);
    const auto* nouveau = std::get_if<uint32_t>(&m.Nouveau);
    if (!ancien || !nouveau || !UniteClasses().Table()) return;
    TPositionSauvee position(UniteClasses().Table());
    // ClasseChangerNiveauInfosBrevet works on the current class, so the cursor is moved to the
    // class of the event and restored on return.
    if (StockageAllerAuRecord(UniteClasses().Table(), classe)) ClasseChangerNiveauInfosBrevet(*ancien, *nouveau);
}

// Also the handler for a deleted pupil. Without a sheet it does nothing.
void SupprimerDeLEleveInfosBrevetEleve(uint32_t eleve) {
    if (!T_InfosBrevetEleve()) return;
    TPositionSauvee position(T_InfosBrevetEleve());
    if (ChercherEleve(eleve)) SupprimerInfosBrevetEleveCourant();
}

} // namespace

DescriptionTable DescriptionInfosBrevetEleve() {
    DescriptionTable d;
    DecrireEnregistrement<InfosBrevetEleve>(d);
    d.Tag = kTagInfosBrevetEleve;
    d.NumeroTable = kNumeroTableInfosBrevetEleve;
    d.EmplacementCompteur = kCompteurInfosBrevetEleve;
    d.OctetCommande = 0x99;
    d.TailleDisque = kTailleInfosBrevetEleve;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleInfosBrevetEleve, DecoderInfosBrevetEleve}};
    d.Coder = CoderInfosBrevetEleve;
    d.NombreIndex = 3;
    // Index 3 is the one defined here, by pupil; index 2 is named below as the file key.
    d.DefinirIndex = DefinirIndexInfosBrevetEleve;
    d.IndexCleFichier = kIndexCleInfosBrevetEleve;
    // A merge brings no record: the school's own sheets stay as they are.
    d.FusionEnTransfert = false;
    d.ApresDeclaration = DeclarerInfosBrevetEleve;
    return d;
}

// Null until the table has been declared, and again after FinaliserInfosBrevetEleve.
TVerificateurInfosBrevetEleve* VerificateurInfosBrevetEleve() { return Verificateur_InfosBrevetEleve.get(); }

// Checks the current sheet. One whose A2 subject or pupil no longer exists is deleted and False
// returned; an A2 subject of 0 means none and passes.
bool TVerificateurInfosBrevetEleve::VerifierArticle(TErreur*& erreur) {
    const auto perte = [&](const char* message) {
        // Taken by value: the names are looked up from it and the sheet itself is deleted further
        // down.
        const InfosBrevetEleve r = C_InfosBrevetEleve();
        std::string eleve, matiere;
        LireNomPrenomEleve(r.Eleve, eleve);
        LireLibelleMatiere(r.MatiereA2, false, matiere);
        const std::string description = "Ident = " + std::to_string(r.Ident) + ";" + "Eleve = " + eleve + ";" +
                                        "MatiereA2 = " + matiere + ";";
        auto* detail = new TErreur(description);
        // The first loss creates the head error. Later ones find `erreur` set and only attach
        // their detail to it, so one message gathers the whole list.
        if (!erreur) erreur = new TErreur(message);
        detail->RattacherA(erreur);
        SupprimerInfosBrevetEleveCourant();
        return false;
    };
    if (C_InfosBrevetEleve().MatiereA2 != 0 && !MatiereExiste(C_InfosBrevetEleve().MatiereA2))
        return perte("V\xE9rification InfosBrevetEleve : Perte de la r\xE9" "f\xE9rence mati\xE8re");
    // The literal is cut after \xE9 because the f that follows is a hexadecimal digit and would be
    // read as part of the escape.
    if (!EleveExiste(C_InfosBrevetEleve().Eleve)) return perte("V\xE9rification InfosBrevetEleve : perte de la r\xE9" "f\xE9rence \xE9l\xE8ve");
    return true;
}

TVL_DEFINIR_UNITE(InfosBrevetEleve, InfosBrevetEleve, InfosBrevetEleveCourant, *Unite_InfosBrevetEleve)
void InfosBrevetEleveDefinir() { Unite_InfosBrevetEleve->DefinirTable(); }
void InfosBrevetEleveLiberer() { Unite_InfosBrevetEleve->LibererTable(); }
void InfosBrevetEleveDeclarer() { Unite_InfosBrevetEleve->DeclarerTable(); }
uint32_t InfosBrevetEleveTailleDisque(uint32_t nombre) { return nombre * kTailleInfosBrevetEleve; }
void InfosBrevetEleveAjusterCompteur() { Unite_InfosBrevetEleve->AjusterDernierIdent(); }

// ---------------------------------------------------------------- texts

namespace {
// True selects the short-code texts for the A2 and B2I evaluations; the brevet opinion has no
// short form.
bool Courts() { return AdministrationDonnees.NomenclatureNotanet(); }
void LibelleInfosBrevetEleve(const char* cle, bool nonRempli, std::string& texte) {
    // A null key stands for a value without a text, such as 0. It gives the "not filled in" text
    // when asked for, an empty string otherwise.
    texte = cle ? TraduireCle(cle) : nonRempli ? TraduireCle("TvlConstNonRempli") : std::string();
}
} // namespace

void LibelleEvaluationA2(uint8_t valeur, bool nonRempli, std::string& texte) {
    const bool c = Courts();
    // For 2 the key is TvlConstME with short codes and TvlConstA2Partiel without; 0 and anything
    // above 3 leave it null.
    const char* cle = valeur == 1 ? (c ? "TvlConstMS" : "TvlConstA2Total")
                      : valeur == 2 ? (c ? "TvlConstME" : "TvlConstA2Partiel")
                      : valeur == 3 ? (c ? "TvlConstAB" : "TvlConstA2Absent")
                                    : nullptr;
    LibelleInfosBrevetEleve(cle, nonRempli, texte);
}

void LibelleEvaluationB2I(uint8_t valeur, bool nonRempli, std::string& texte) {
    const bool c = Courts();
    // Same scheme as for A2 with one more value, 4, so the two chains cannot be shared.
    const char* cle = valeur == 1 ? (c ? "TvlConstMS" : "TvlConstB2ITotal")
                      : valeur == 2 ? (c ? "TvlConstME" : "TvlConstB2IPartiel")
                      : valeur == 3 ? (c ? "TvlConstAB" : "TvlConstB2IAbsent")
                      : valeur == 4 ? (c ? "TvlConstMN" : "TvlConstB2INonEvalue")
                                    : nullptr;
    LibelleInfosBrevetEleve(cle, nonRempli, texte);
}

void LibelleAvisBrevet(uint8_t valeur, bool nonRempli, std::string& texte) {
    const char* cle = valeur == 1 ? "TvlConstAvisBrevetFavorable" : valeur == 2 ? "TvlConstAvisBrevetDoitFaireSesPreuves" : nullptr;
    LibelleInfosBrevetEleve(cle, nonRempli, texte);
}

std::string CodeEvaluationA2(uint8_t valeur) {
    static const char* const kCodes[] = {"", "MS", "ME", "AB"};
    // The code is neither translated nor dependent on the nomenclature setting. The bound keeps an
    // unexpected stored byte from reading past the array and gives an empty string for it; it must
    // follow the array's length.
    return valeur < 4 ? kCodes[valeur] : "";
}

std::string CodeEvaluationB2I(uint8_t valeur) {
    static const char* const kCodes[] = {"", "MS", "ME", "AB", "MN"};
    return valeur < 5 ? kCodes[valeur] : "";
}

// ---------------------------------------------------------------- finders and readers

bool InfosBrevetEleveChercher(uint32_t eleve) { return ChercherEleve(eleve); }
uint8_t LireEvaluationA2EleveCourant() { return LireDuCourant(&InfosBrevetEleve::EvaluationA2); }
uint8_t LireEvaluationB2IEleveCourant() { return LireDuCourant(&InfosBrevetEleve::EvaluationB2I); }
uint8_t LireAvisBrevetEleveCourant() { return LireDuCourant(&InfosBrevetEleve::AvisBrevet); }
uint32_t LireMatiereA2EleveCourant() { return LireDuCourant(&InfosBrevetEleve::MatiereA2); }

uint32_t MatiereA2CommuneEleves(const LongSet& eleves) {
    if (!T_InfosBrevetEleve() || eleves.Nombre == 0) return 0;
    TPositionSauvee position(T_InfosBrevetEleve());
    // The set counts from 1 and its first pupil sets the subject to compare with. If he has no
    // sheet or no subject, the answer is 0 at once.
    const uint32_t commune = ChercherEleve(eleves[1]) ? C_InfosBrevetEleve().MatiereA2 : 0;
    // Later pupils without a sheet are passed over, while a sheet holding 0 counts as a
    // difference. Subjects 12, no sheet, 12 give 12; subjects 12 and 0 give 0.
    for (uint32_t i = 2; i <= eleves.Nombre && commune != 0; ++i)
        if (ChercherEleve(eleves[i]) && C_InfosBrevetEleve().MatiereA2 != commune) return 0;
    return commune;
}

uint8_t EvaluationsA2Eleves(const LongSet& eleves) { return ValeursInfosBrevetEleve(eleves, &InfosBrevetEleve::EvaluationA2); }
uint8_t EvaluationsB2IEleves(const LongSet& eleves) { return ValeursInfosBrevetEleve(eleves, &InfosBrevetEleve::EvaluationB2I); }
uint8_t AvisBrevetEleves(const LongSet& eleves) { return ValeursInfosBrevetEleve(eleves, &InfosBrevetEleve::AvisBrevet); }

// Returns the LV1 subject among the services of the current pupil for the school year, 0 without
// one. When there are several, the first that he has as an option wins, and failing that the first
// one met.
uint32_t DonnerMatiereLV1EleveCourant() {
    const uint32_t eleve = EleveCourantInfosBrevetEleve_();
    if (eleve == 0 || !UniteServices().Table()) return 0;
    // The callback captures nothing, so it reaches the local list through this static pointer. It
    // has to be set before the walk starts, on each call.
    static std::vector<uint32_t>* collecte;
    std::vector<uint32_t> lv1;
    collecte = &lv1;
    const double debut = PremiereDateAnneeRelations();
    EleveParcourirServices(
        [](void*) {
            const uint32_t matiere = ServiceCourant().Matiere;
            // A subject may come up in several services; it is kept once, so that the size test
            // below counts subjects and not services.
            if (MatiereEstLangueVivante1(matiere) && std::find(collecte->begin(), collecte->end(), matiere) == collecte->end())
                collecte->push_back(matiere);
            return false;
        },
        nullptr, debut, debut + 364);
    if (lv1.empty()) return 0;
    if (lv1.size() > 1)
        for (uint32_t matiere : lv1)
            if (EleveAOptionMatiere(matiere, eleve)) return matiere;
    return lv1.front();
}

// ---------------------------------------------------------------- changes

bool ModifierMatiereA2InfosBrevet(uint32_t matiere) {
    // 0 clears the subject; any other number has to exist in the subjects table.
    if (matiere != 0 && !MatiereExiste(matiere)) return false;
    return EcrireInfosBrevetEleve(CM_MODIFIER_MATIERE_A2_INFOS_BREVET_ELEVE, &InfosBrevetEleve::MatiereA2, matiere);
}

bool ModifierEvaluationA2InfosBrevet(uint8_t valeur) {
    return EcrireInfosBrevetEleve(CM_MODIFIER_EVALUATION_A2_INFOS_BREVET_ELEVE, &InfosBrevetEleve::EvaluationA2, valeur);
}

bool ModifierAvisBrevetInfosBrevet(uint8_t valeur) {
    return EcrireInfosBrevetEleve(CM_MODIFIER_AVIS_BREVET_INFOS_BREVET_ELEVE, &InfosBrevetEleve::AvisBrevet, valeur);
}

bool ModifierEvaluationB2IInfosBrevet(uint8_t valeur) {
    // An unchanged value returns False. This also ends the exchange with the pupil's record: a
    // call coming back with the value just stored stops here.
    if (!T_InfosBrevetEleve() || NumeroInfosBrevetEleve() == 0 || C_InfosBrevetEleve().EvaluationB2I == valeur) return false;
    // The pupil is noted before the write and the exchange that follows, both of which act on the
    // table this buffer belongs to.
    const uint32_t eleve = C_InfosBrevetEleve().Eleve;
    if (!EcrireInfosBrevetEleve(CM_MODIFIER_EVALUATION_B2I_INFOS_BREVET_ELEVE, &InfosBrevetEleve::EvaluationB2I, valeur)) return false;
    // The pupil's side answers at once when the byte is already the one given, so the two do not
    // call each other again.
    TPositionSauvee position(T_InfosBrevetEleve());
    // The pupil's field has two outcomes here: an evaluation of 1 gives 2, any other value, 0
    // included, gives 1. The sheet must be written before this call, or a call back would not find
    // the value in place and would write it again.
    ModifierTitulaireB2IEleveParHandle(eleve, valeur == 1 ? 2 : 1);
    return true;
}

bool CreerInfosBrevetEleve(uint32_t eleve, uint32_t matiereA2) {
    if (!T_InfosBrevetEleve()) return false;
    // The checks below consult the subjects and pupils tables; their cursors are put back on
    // return, since callers go on working with the current pupil.
    TPositionSauvee pm(UniteMatieres().Table()), pe(UniteEleves().Table());
    InfosBrevetEleve r;
    Unite_InfosBrevetEleve->InitialiserEnregistrement(&r);
    r.Eleve = eleve;
    r.MatiereA2 = matiereA2;
    // False when the A2 subject or the pupil does not exist, or when the pupil already has a
    // sheet, which is then left as it was.
    return Unite_InfosBrevetEleve->Creer(&r, CM_CREER_INFOS_BREVET_ELEVE,
                        [&] { return (matiereA2 == 0 || MatiereExiste(matiereA2)) && EleveExiste(eleve); });
}

void SupprimerInfosBrevetEleveCourant() {
    if (T_InfosBrevetEleve() && NumeroInfosBrevetEleve() != 0) Unite_InfosBrevetEleve->Supprimer(CM_SUPPRIMER_INFOS_BREVET_ELEVE);
}

// A missing sheet is created with the subject already in it, one creation rather than a creation
// and a change.
bool AffecterMatiereA2EleveCourant(uint32_t matiere) {
    if (!T_InfosBrevetEleve()) return false;
    TPositionSauvee position(T_InfosBrevetEleve());
    const uint32_t eleve = EleveCourantInfosBrevetEleve_();
    if (ChercherEleve(eleve)) return ModifierMatiereA2InfosBrevet(matiere);
    return CreerInfosBrevetEleve(eleve, matiere);
}

bool AffecterEvaluationA2EleveCourant(uint8_t valeur) {
    return SurRecordDuCourant([valeur] { return ModifierEvaluationA2InfosBrevet(valeur); });
}
bool AffecterEvaluationB2IEleveCourant(uint8_t valeur) {
    return SurRecordDuCourant([valeur] { return ModifierEvaluationB2IInfosBrevet(valeur); });
}
bool AffecterAvisBrevetEleveCourant(uint8_t valeur) {
    return SurRecordDuCourant([valeur] { return ModifierAvisBrevetInfosBrevet(valeur); });
}

// The subject is worked out for each pupil once he is current. One without an LV1 subject gets 0,
// which clears the A2 subject he had.
void AffecterLV1MatiereA2Eleves(LongSet& eleves) {
    ChangerEleves(eleves, CM_AFFECTER_LV1_MATIERE_A2_ELEVES_DU_TABLEAU,
                  [] { return AffecterMatiereA2EleveCourant(DonnerMatiereLV1EleveCourant()); });
}
void AffecterEvaluationA2Eleves(LongSet& eleves, uint8_t valeur) {
    ChangerEleves(eleves, CM_MODIFIER_EVALUATION_A2_ELEVES_DU_TABLEAU, [valeur] { return AffecterEvaluationA2EleveCourant(valeur); });
}
void AffecterEvaluationB2IEleves(LongSet& eleves, uint8_t valeur) {
    ChangerEleves(eleves, CM_MODIFIER_EVALUATION_B2I_ELEVES_DU_TABLEAU, [valeur] { return AffecterEvaluationB2IEleveCourant(valeur); });
}
void AffecterAvisBrevetEleves(LongSet& eleves, uint8_t valeur) {
    ChangerEleves(eleves, CM_MODIFIER_AVIS_BREVET_ELEVES_DU_TABLEAU, [valeur] { return AffecterAvisBrevetEleveCourant(valeur); });
}

void ClasseChangerNiveauInfosBrevet(uint32_t ancienNiveau, uint32_t nouveauNiveau) {
    if (ancienNiveau == nouveauNiveau || !T_InfosBrevetEleve() || !UniteClasses().Table()) return;
    const uint32_t troisieme = NiveauTroisieme();
    // The levels differ at this point, so one of them at most is 3EME. If 3EME is record 5, a
    // change from 5 to 6 deletes sheets, 4 to 5 creates them and 4 to 6 does nothing.
    if (troisieme == 0 || (ancienNiveau != troisieme && nouveauNiveau != troisieme)) return;
    const double debut = PremiereDateAnneeRelations();
    // The pupils are those the current class had at some time in the school year, listed before
    // any sheet is touched.
    const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(NumeroCourant(UniteClasses()), debut, debut + 364);
    TPositionSauvee pe(UniteEleves().Table());
    for (uint32_t eleve : eleves) {
        if (ancienNiveau == troisieme) {
            SupprimerDeLEleveInfosBrevetEleve(eleve);
        } else if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) {
            // A pupil who has a record already keeps it: the pupil index refuses the second.
            CreerInfosBrevetEleve(eleve, DonnerMatiereLV1EleveCourant());
        }
    }
}

// Gives a pupil his sheet when the class of his latest relation of the year is of brevet level. It
// is installed as a hook in NotesDonnees by InitialiserInfosBrevetEleve.
void EleveActualiserDonneesBrevet(uint32_t eleve) {
    TTableStockage* tr = UniteRelationsClasseEleve().Table();
    if (!T_InfosBrevetEleve() || !tr || !UniteEleves().Table()) return;
    TPositionSauvee pr(tr), pe(UniteEleves().Table());
    // The relation is searched for the current pupil, so the pupils cursor has to move first; the
    // class is then read from the relation found.
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve) || !RelationsClasseEleveTrouverDerniereAnnee()) return;
    if (!ClasseEstDeNiveauBrevet(RelationClasseEleveCourante().Classe)) return;
    CreerInfosBrevetEleve(eleve, DonnerMatiereLV1EleveCourant());
    // The result of the creation is not needed: with a sheet already there, this still applies to
    // it. A NiveauB2I of 2 corresponds to an evaluation of 1, the same pairing as in
    // ModifierEvaluationB2IInfosBrevet.
    if (EleveCourant().NiveauB2I == 2) AffecterEvaluationB2IEleveCourant(1);
}

// Sets the evaluation to 1 on an existing sheet and creates none, unlike
// AffecterEvaluationB2IEleveCourant.
void CocherB2IInfosBrevet(uint32_t eleve) {
    if (!T_InfosBrevetEleve()) return;
    TPositionSauvee position(T_InfosBrevetEleve());
    if (ChercherEleve(eleve)) ModifierEvaluationB2IInfosBrevet(1);
}

bool InfosBrevetEleveParcourir(RappelInfosBrevet rappel, void* donnees) { return ParcourirIndex(*Unite_InfosBrevetEleve, 0, rappel, donnees); }

void InitialiserInfosBrevetEleve() {
    // The unit comes before the subscriptions, whose handlers work on its table.
    ConstruireUnite(Unite_InfosBrevetEleve, DescriptionInfosBrevetEleve());
    ElevesInfosBrevetEleve_ = VoisineParTag(".ELE");
    MatieresInfosBrevetEleve_ = VoisineParTag(".MAT");
    EvenementsDe(".CLA").AbonnerModification(kAbonneInfosBrevetEleve, ChampModifie::NiveauClasse, ChangerNiveauDeClasseInfosBrevetEleve);
    AbonnerSuppressionEleve(kAbonneInfosBrevetEleve, CascadeEleve::InfosBrevet, SupprimerDeLEleveInfosBrevetEleve);
    NotesDonnees.ActualiserDonneesBrevetEleve = EleveActualiserDonneesBrevet;
}

void FinaliserInfosBrevetEleve() {
    // Unsubscribing comes first, under the name used to subscribe, so that no class event reaches
    // the handlers while the verifier and the unit are being destroyed.
    EvenementsEnregistrements.Desabonner(kAbonneInfosBrevetEleve);
    Verificateur_InfosBrevetEleve.reset();
    Unite_InfosBrevetEleve.reset();
}

} // namespace tvl
