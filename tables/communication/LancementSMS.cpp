// The SMS launch's template choice, batch and marks.
#include "tables/communication/LancementSMS.h"

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/PreparationSMS.h"
#include "tables/communication/SuivisCourriers.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {
namespace lancementsms {

// Index 1 gives the list its order, index 2 finds rows by template number alone. Both must match
// the numbers used in SMSTypesLancementDefinir.
constexpr uint32_t kIndexSMSTypes = 1, kIndexParSMSType = 2;
constexpr size_t kLongueurTexteSMS = 160;
TTableStockage* table = nullptr;
// One slot for the saved record number: a second save replaces the first.
uint32_t pointeur = 0;

TSMSTypeLancement& Tampon() { return EnregistrementCourant<TSMSTypeLancement>(table); }

bool CompterSMSType(void*) {
    const uint32_t n = NumeroCourant(UniteSMSTypes());
    // The count comes first, so a template that no ticked row's event carries is neither read nor
    // added to the list.
    if (const uint32_t eleves = PublipostageCompterElevesSMSType(n)) {
        const std::optional<SMSType> t = LireEnregistrement<SMSType>(n);
        if (t) SMSTypesLancementAjouter(t->Libelle.Texte(), n, eleves);
    }
    return false;
}

bool CollecterEleve(void* donnees) {
    LongSetAjouter(NumeroCourant(UniteEleves()), *static_cast<LongSet*>(donnees));
    return false;
}

// Carried through the row walk: the group being filled and the template it is sent with. Groupe
// points to a local of PreparerSMSPublipostage and is valid during the walk only.
struct MarquageLigne {
    GroupeSMSPublipostage* Groupe;
    uint32_t SMSType;
};

// The row sent with the group's template: the row and its event take it.
bool MarquerLigneSMS(void* donnees) {
    auto& m = *static_cast<MarquageLigne*>(donnees);
    TLignePublipostage& l = LignePublipostageCourante();
    // The position is one in the display order, index 2. That index is built on the sort keys,
    // which the rewriting below leaves alone, so the position still leads to this row when
    // MarquerLignesSMSEnvoyees uses it, provided the rows are not sorted or refilled in between.
    m.Groupe->Lignes.push_back(PublipostagePositionLigneCourante());
    // The chosen template wins when everybody gets the same one or the group has none. Otherwise a
    // row without template met in the group of template 7 becomes a row of template 7.
    const uint32_t t = EnvoiATousAutreType || m.SMSType == 0 ? SMSTypeChoisi : m.SMSType;
    // The walk has already placed the event's table on this row's event, which is the record these
    // calls change.
    switch (l.Genre) {
    case kGenrePublipostageAbsence: AbsenceModifierSMSType(t); break;
    case kGenrePublipostageRetard: RetardModifierSMSType(t); break;
    default: ModifierSMSTypeAbsenceRepas(t); break;
    }
    l.SMSType = t;
    PublipostageEcrireLigne();
    return false;
}

TUniteTable& UniteDuGenre(uint8_t genre) {
    return genre == kGenrePublipostageAbsence ? UniteAbsences() : genre == kGenrePublipostageRetard ? UniteRetards() : UniteAbsencesRepas();
}

uint8_t GenreSuivi(uint8_t genre) {
    return genre == kGenrePublipostageAbsence ? kSuiviAbsence : genre == kGenrePublipostageRetard ? kSuiviRetard : kSuiviAbsenceRepas;
}

// The entries of the group that left: sent by the service and still recorded.
TTableauSMS PartisDuGroupe(const GroupeSMSPublipostage& g, const TTableauSMS& resultat) {
    TTableauSMS partis;
    // Entries are numbered from 1 while the vector starts at 0: a group with Premier 3 and Dernier
    // 4 reads resultat[2] and resultat[3]. A group left at its default 0 gives nothing, and a
    // result shorter than the batch ends the loop early.
    for (uint32_t i = g.Premier; i >= 1 && i <= g.Dernier && i <= resultat.size(); ++i) {
        const TypeSMS& s = resultat[i - 1];
        if (s.Statut != kStatutSMSEnvoye) continue;
        TPositionSauvee sms(UniteSMSEnvoyes().Table());
        // The lookup moves the cursor of the SMS-sent table, which the guard above puts back at
        // each turn.
        if (SMSEnvoyesTrouverParPNSMID(s.PNSMID) && SMSEnvoyeCourant().Statut == kStatutSMSEnvoye) partis.push_back(s);
    }
    return partis;
}

} // namespace lancementsms
} // namespace

void SMSTypesLancementLiberer() {
    if (lancementsms::table) StockageLibererTable(lancementsms::table);
    lancementsms::table = nullptr;
    // A record number kept from the old table would mean nothing in the next one.
    lancementsms::pointeur = 0;
}

void SMSTypesLancementDefinir() {
    SMSTypesLancementLiberer();
    if (!StockageCreerTable(lancementsms::table, 0, sizeof(TSMSTypeLancement), 2)) return;
    // The keys below are described by the addresses of fields in the table's own buffer, so the
    // table must exist before they are defined.
    TSMSTypeLancement& m = lancementsms::Tampon();
    StockageDefinirIndex(lancementsms::table, lancementsms::kIndexSMSTypes, 2, true);
    // The template number leads the key, which puts the row of template 0 at the top of the list;
    // the label only separates rows of the same template.
    StockageDefinirPartieCle(lancementsms::table, lancementsms::kIndexSMSTypes, 1, &m.SMSType, 4, ComparerCardinal);
    StockageDefinirPartieCle(lancementsms::table, lancementsms::kIndexSMSTypes, 2, &m.Libelle, sizeof m.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(lancementsms::table, lancementsms::kIndexParSMSType, 1, false);
    StockageDefinirPartieCle(lancementsms::table, lancementsms::kIndexParSMSType, 1, &m.SMSType, 4, ComparerCardinal);
}

bool SMSTypesLancementAjouter(const std::string& libelle, uint32_t smsType, uint32_t nombreEleves) {
    if (!lancementsms::table || nombreEleves == 0) return false;
    TSMSTypeLancement& r = lancementsms::Tampon();
    // The buffer still holds the last row visited, so it is cleared before the new one is written
    // into it.
    r = TSMSTypeLancement{};
    r.Libelle.Affecter(libelle.substr(0, 20));
    r.SMSType = smsType;
    r.NombreEleves = nombreEleves;
    return StockageAjouterRecord(lancementsms::table);
}

uint32_t SMSTypesLancementNombre() { return lancementsms::table ? StockageNombreRecords(lancementsms::table) : 0; }

bool SMSTypesLancementAllerALaPosition(uint32_t position) {
    return lancementsms::table && position >= 1 && StockageAllerALaPosition(lancementsms::table, lancementsms::kIndexSMSTypes, position);
}

bool SMSTypesLancementAllerAuSuivant() {
    return lancementsms::table && StockageAllerAuSuivant(lancementsms::table, lancementsms::kIndexSMSTypes);
}

TSMSTypeLancement SMSTypeLancementCourant() {
    // Without a current row the buffer may hold anything, hence the zeroed record.
    if (!lancementsms::table || StockageNumeroRecordCourant(lancementsms::table) == 0) return TSMSTypeLancement{};
    return lancementsms::Tampon();
}

void SMSTypesLancementSauverPointeur() {
    lancementsms::pointeur = lancementsms::table ? StockageNumeroRecordCourant(lancementsms::table) : 0;
}

void SMSTypesLancementRestaurerPointeur() {
    if (lancementsms::table && lancementsms::pointeur) StockageAllerAuRecord(lancementsms::table, lancementsms::pointeur);
}

std::optional<TSMSTypeLancement> SMSTypeLancementALaPosition(uint32_t position) {
    if (!lancementsms::table || position == 0) return std::nullopt;
    const uint32_t n = StockageRecordALaPosition(lancementsms::table, position, lancementsms::kIndexSMSTypes);
    TSMSTypeLancement m{};
    // The row is read into a local and not into the table's buffer, so a row being worked on there
    // is left as it was.
    if (!n || !StockageLireRecord(lancementsms::table, n, &m, sizeof m)) return std::nullopt;
    return m;
}

bool SMSTypeLancementDefinirLibellePremier(const std::string& libelle) {
    TTableStockage* t = lancementsms::table;
    // Index 2 starts with the smallest template number: if its first row is not 0, there is no row
    // without template.
    if (!t || !StockageAllerAuPremier(t, lancementsms::kIndexParSMSType)) return false;
    TSMSTypeLancement& m = lancementsms::Tampon();
    if (m.SMSType != 0) return false;
    m.Libelle.Affecter(libelle.substr(0, 20));
    return StockageModifierRecord(t);
}

bool ExisteLigneAvecSMSType() {
    TTableStockage* t = lancementsms::table;
    if (!t) return false;
    TPositionSauvee garde(t);
    for (bool ok = StockageAllerAuPremier(t, lancementsms::kIndexParSMSType); ok; ok = StockageAllerAuSuivant(t, lancementsms::kIndexParSMSType))
        if (lancementsms::Tampon().SMSType >= 1) return true;
    return false;
}

void RemplirTableSMSTypesLancement(const std::string& aChoisir) {
    SMSTypesLancementDefinir();
    // A chosen number whose record cannot be read is treated like no choice for the label, and
    // `aChoisir` is shown.
    const std::optional<SMSType> choisi = SMSTypeChoisi ? LireEnregistrement<SMSType>(SMSTypeChoisi) : std::nullopt;
    // Template 0 stands for the events that carry none. When no pupil is concerned the add refuses
    // the row, and the list starts directly with a real template.
    SMSTypesLancementAjouter(choisi ? choisi->Libelle.Texte() : aChoisir, 0, PublipostageCompterElevesSMSType(0));
    SMSTypesParcourir(lancementsms::CompterSMSType, nullptr);
}

void PreparerSMSPublipostage(EnvoiSMSPublipostage& envoi) {
    envoi = EnvoiSMSPublipostage{};
    LongSet eleves;
    LongSetInitialiser(eleves);
    // The walk puts the pupils table on each row's pupil before the callback reads it. A pupil
    // with an absence and a lateness ticked is met twice but enters the set once.
    for (const uint8_t g : {kGenrePublipostageAbsence, kGenrePublipostageRepas, kGenrePublipostageRetard})
        PublipostageParcourirSMS(g, lancementsms::CollecterEleve, &eleves);
    LongSet modeles;
    LongSetInitialiser(modeles);
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        const uint32_t eleve = eleves[i];
        // The pupil has to be current here: the template collection and the row walk below both
        // start from the current pupil.
        SurEnregistrement(UniteEleves(), eleve, [&] {
            // The set is emptied by the call, so one set serves all pupils. It is complete before
            // any row is marked, so the templates written by the marking do not change the list
            // being looped over.
            EleveSMSTypesPublipostage(modeles);
            for (uint32_t j = 1; j <= modeles.Nombre; ++j) {
                const uint32_t modele = modeles[j];
                // The template has to be current too, because EleveParcourirSMSAEnvoyer takes the
                // template to match from the SMS templates table's cursor.
                SurEnregistrement(UniteSMSTypes(), modele, [&] {
                    std::string texte;
                    RemplacerChampSMSType(SMSTypeCourant().Texte.Texte(), SmsEleve, eleve, texte);
                    // Cut after the merge, since the pupil's values change the length of the text.
                    texte = texte.substr(0, lancementsms::kLongueurTexteSMS);
                    const uint32_t avant = envoi.Nombre;
                    PreparerSMSEleve(eleve, modele, texte, nullptr, envoi.Tableau, envoi.Nombre);
                    // the count is the batch's: the pupil had some only when it grew
                    if (envoi.Nombre <= avant) return;
                    GroupeSMSPublipostage groupe;
                    groupe.Eleve = eleve;
                    groupe.SMSType = modele;
                    // With 4 entries before the call and 6 after it, the group covers entries 5 to
                    // 6.
                    groupe.Premier = avant + 1;
                    groupe.Dernier = envoi.Nombre;
                    lancementsms::MarquageLigne m{&groupe, modele};
                    for (const uint8_t g : {kGenrePublipostageAbsence, kGenrePublipostageRepas, kGenrePublipostageRetard})
                        EleveParcourirSMSAEnvoyer(g, lancementsms::MarquerLigneSMS, &m);
                    // Moved into the batch after the walks, which write to it through the pointer
                    // held in m.
                    envoi.Groupes.push_back(std::move(groupe));
                });
            }
        });
    }
    LongSetLiberer(modeles);
    LongSetLiberer(eleves);
}

void MarquerLignesSMSEnvoyees(const EnvoiSMSPublipostage& envoi, const TTableauSMS& resultat, LongSet& lignes) {
    LongSetVider(lignes);
    // The loop below moves the rows' cursor by position; the caller's row comes back at the end.
    PublipostageSauverPosition();
    for (const GroupeSMSPublipostage& g : envoi.Groupes) {
        const TTableauSMS partis = lancementsms::PartisDuGroupe(g, resultat);
        // When nothing of the group left, its rows and events keep their template and tick.
        if (partis.empty()) continue;
        for (const uint32_t p : g.Lignes) {
            if (!PublipostageAllerALaLigne(p)) continue;
            TLignePublipostage& l = LignePublipostageCourante();
            if (l.Evenement == 0) continue;
            // Made before anything is cleared, because the follow-up needs the template still held
            // by the row.
            CreerSuivisPourSMS(lancementsms::GenreSuivi(l.Genre), l.Evenement, l.SMSType, uint32_t(partis.size()), partis);
            // Copied, as the change of the event may load another row into the buffer that l
            // refers to.
            const uint8_t genre = l.Genre;
            SurEnregistrement(lancementsms::UniteDuGenre(genre), l.Evenement, [genre] {
                if (genre == kGenrePublipostageAbsence) {
                    AbsenceModifierSMSType(0);
                    AbsenceModifierSelectionSMS(false);
                } else if (genre == kGenrePublipostageRetard) {
                    RetardModifierSMSType(0);
                    RetardModifierSelectionSMS(false);
                } else {
                    ModifierSMSTypeAbsenceRepas(0);
                    ModifierSelectionSMSAbsenceRepas(false);
                }
            });
            // the buffer again: the event's change may have run the rows' cursor elsewhere
            if (!PublipostageAllerALaLigne(p)) continue;
            // Neither field is part of the display order's key, so the positions still to be
            // handled in g.Lignes stay right.
            LignePublipostageCourante().SMSAEnvoyer = 0;
            LignePublipostageCourante().SMSType = 0;
            PublipostageEcrireLigne();
            LongSetAjouter(p, lignes);
        }
    }
    PublipostageRestaurerPosition();
}

} // namespace tvl
