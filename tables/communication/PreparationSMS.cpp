/*
 * Turns a text and a person into SMS ready to send. The Preparer functions choose the numbers,
 * check consent and pass them to Retenir, which stores a record in the table of sent SMS and then
 * copies it into the caller's array at the running count. The identifier links the two: once the
 * sending is over, results are written back to the records, or unsent records removed, by looking
 * it up. The last part supplies the recipient names that SMS templates insert.
 */
#include "tables/communication/PreparationSMS.h"

#include <functional>

#include "foundation/DateHeure.h"
#include "tables/Referentiels.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

namespace {

// Identifiers are made from the second and the rank: two stations sending in the same second make
// the same ones. The table's unique index sees the other station's records once the bracket is
// open, so a duplicate is retried with the next ranks. A second holds 1000 ranks: the n-th SMS of a
// batch takes the second n / 1000 after now, so that a batch of 10,000 made within one second loses
// none, and a second whose ranks are all taken gives way to the next ones.
constexpr uint32_t kEssaisIdentifiant = 1000;
// Seconds 0 to 10. The 10,000th SMS starts at second 9, so it still has second 10 to fall back on;
// a count above 11,000 would get no attempt at all.
constexpr uint32_t kSecondesIdentifiant = 11;
// A TDateTime counts in days.
constexpr double kSeconde = 1.0 / 86400;

// One number retained: its record, then its entry at the count. False when no record could be made.
bool Retenir(uint8_t genre, uint32_t destinataire, const std::string& telephone, const std::string& nom, const std::string& texte,
             uint32_t smsType, TTableauSMS& tableau, uint32_t& nombre) {
    if (nombre >= kTailleTableauSMS) return false;
    // Raised before the record exists because the identifier is built from it; every failure below
    // must give it back.
    ++nombre;
    // Read once: the attempts share one base, and the record keeps the real time even when its
    // identifier had to borrow a later second.
    const TDateTime maintenant = Maintenant();
    bool cree = false;
    bool doublon = true;
    // For the 2,500th SMS, 2499 / 1000 starts the search at second 2, with ranks 2,500 to 3,499.
    // The search ends on success or on a refusal that isn't a duplicate.
    for (uint32_t seconde = (nombre - 1) / kEssaisIdentifiant; seconde < kSecondesIdentifiant && !cree && doublon; ++seconde) {
        const TDateTime moment = maintenant + seconde * kSeconde;
        for (uint32_t essai = 0; essai < kEssaisIdentifiant && !cree; ++essai) {
            const std::string pnsmid = GenererIdentSMS(nombre + essai, moment);
            cree = CreerSMSEnvoye(pnsmid, genre, destinataire, telephone, nom, texte, smsType, maintenant);
            // anything but a duplicate (a full table) is not retried
            doublon = cree || SMSEnvoyesTrouverParPNSMID(pnsmid);
            // Leaves the ranks' loop; the outer loop tests the same flag and stops too.
            if (!doublon) break;
        }
    }
    if (!cree) {
        --nombre;
        return false;
    }
    // The array only grows, so it may hold old entries past the count: the count, not the size,
    // says how many are valid.
    if (tableau.size() < nombre) tableau.resize(nombre);
    // The entry is filled from the stored record, not from the arguments, so the text and number
    // handed on are the ones the record keeps. This relies on the new record being current.
    const SMSEnvoye& r = SMSEnvoyeCourant();
    TypeSMS& s = tableau[nombre - 1];
    s.PNSMID = r.PNSMID.Texte();
    s.Telephone = r.Telephone.Texte();
    s.Texte = r.Texte.Texte();
    s.Statut = r.Statut;
    s.Erreur = r.LibelleStatut.Texte();
    s.Cout = r.Cout;
    return true;
}

// Guardian `rang` of the current guardians record may get the SMS: he accepts SMS, and he is not
// guardian 2 holding the number of guardian 1 who accepts them.
bool ResponsableJoignable(uint32_t rang) { return ResponsableAutorisationSMS(rang) && !ResponsableSMSEnDouble(rang); }

// What the telephone walk's callback needs, passed through its single untyped pointer. The
// pointers refer to the caller's variables and are valid only during the walk.
struct ContexteContacts {
    uint32_t Eleve, SMSType;
    const std::string* Texte;
    TTableauSMS* Tableau;
    uint32_t* Nombre;
};

// The two flags are independent, so one contact can yield two SMS. The result of Retenir is
// ignored and false is returned, so a number that couldn't be kept doesn't prevent the next ones.
bool RetenirContact(void* p) {
    auto& c = *static_cast<ContexteContacts*>(p);
    const TelephoneEleve t = TelephoneCourant();
    if (t.SMSDomicile) Retenir(kSMSEleve, c.Eleve, t.Domicile.Texte(), t.Nom.Texte(), *c.Texte, c.SMSType, *c.Tableau, *c.Nombre);
    if (t.SMSBureau) Retenir(kSMSEleve, c.Eleve, t.Bureau.Texte(), t.Nom.Texte(), *c.Texte, c.SMSType, *c.Tableau, *c.Nombre);
    return false;
}

} // namespace

// Guardians come first, then the pupil's other contacts. The count runs on from one call to the
// next, so the answer concerns the whole array: with 3 SMS on entry and nobody reachable here, it
// is still true.
bool PreparerSMSEleve(uint32_t eleve, uint32_t smsType, const std::string& texte, LongSet* atteints, TTableauSMS& tableau,
                      uint32_t& nombre) {
    TTableStockage* eleves = UniteEleves().Table();
    if (eleves) {
        TPositionSauvee positionEleves(eleves);
        if (StockageAllerAuRecord(eleves, eleve)) {
            const uint32_t responsables = EleveCourant().Responsables;
            TTableStockage* tr = UniteResponsables().Table();
            if (tr && responsables != 0) {
                TPositionSauvee positionResponsables(tr);
                for (uint32_t rang = 1; rang <= 2; ++rang) {
                    // Made current again for each rank, because the readers and Retenir have run
                    // since the last round.
                    if (!StockageAllerAuRecord(tr, responsables)) break;
                    std::string numero, nom;
                    LireTelPortableResponsable(rang, numero);
                    if (!ResponsableJoignable(rang) || !EstNumeroSMSValide(numero)) continue;
                    FormaterNomResponsable(true, rang, false, nom, false);
                    // The rank, 1 or 2, is reported only if its SMS was really kept; a caller that
                    // doesn't need it passes null.
                    if (Retenir(kSMSEleve, eleve, numero, nom, texte, smsType, tableau, nombre) && atteints)
                        LongSetAjouter(rang, *atteints);
                }
            }
            ContexteContacts c{eleve, smsType, &texte, &tableau, &nombre};
            // The walk works on the current pupil, so the pupil is selected again after the
            // guardians' part. It runs even for a pupil without a guardians record, and its
            // contacts are not added to the set.
            if (StockageAllerAuRecord(eleves, eleve)) EleveParcourirTelephones(RetenirContact, &c);
        }
    }
    return nombre != 0;
}

// A teacher who doesn't accept SMS adds nothing; the answer then reflects what the array already
// held.
bool PreparerSMSProfesseur(uint32_t professeur, uint32_t smsType, const std::string& texte, TTableauSMS& tableau, uint32_t& nombre) {
    if (ProfesseurAccepteSMSParHandle(professeur))
        Retenir(kSMSProfesseur, professeur, LireTelPortableProfesseur(professeur), FormaterNomProfesseur(professeur, true, 0), texte,
                smsType, tableau, nombre);
    return nombre != 0;
}

bool PreparerSMSAgent(uint32_t agent, uint32_t smsType, const std::string& texte, TTableauSMS& tableau, uint32_t& nombre) {
    // the staff member's own consent, as for everybody else
    if (AgentExiste(agent) && AutorisationSMSAgent(agent)) {
        std::string numero, nom;
        TelPortableAgent(agent, numero);
        FormaterNomAgent(agent, 0, true, false, nom);
        Retenir(kSMSPersonnel, agent, numero, nom, texte, smsType, tableau, nombre);
    }
    return nombre != 0;
}

bool PreparerSMSResponsable(uint32_t responsables, uint32_t rang, uint32_t smsType, const std::string& texte, TTableauSMS& tableau,
                            uint32_t& nombre) {
    TTableStockage* tr = UniteResponsables().Table();
    // The rank indexes the two guardians of the record as rang - 1 further down, so other values
    // must stop here.
    if (tr && (rang == 1 || rang == 2)) {
        TPositionSauvee position(tr);
        if (StockageAllerAuRecord(tr, responsables) && ResponsableJoignable(rang)) {
            std::string numero, civilite, nom, prenoms;
            LireTelPortableResponsable(rang, numero);
            LireCiviliteResponsable(rang, civilite);
            nom = ResponsablesCourant().R[rang - 1].Nom.Texte();
            LirePrenomsResponsable(rang, prenoms);
            std::string complet;
            // A space goes in only between parts that have text: "Mme", "" and "Anne" give "Mme
            // Anne", without a double space.
            for (const std::string* partie : {&civilite, &nom, &prenoms})
                if (!partie->empty()) complet += (complet.empty() ? "" : " ") + *partie;
            // The recipient is stored as 0 for a guardian: the number and the full name are what
            // identify him in the record.
            Retenir(kSMSResponsable, 0, numero, complet, texte, smsType, tableau, nombre);
        }
    }
    return nombre != 0;
}

bool PreparerSMSMaitreDeStage(uint32_t maitre, uint32_t smsType, const std::string& texte, TTableauSMS& tableau, uint32_t& nombre) {
    // A missing record and a missing consent end the same way, with nothing added.
    if (const auto m = LireEnregistrement<MaitreDeStage>(maitre); m && m->SMSAutorise)
        Retenir(kSMSMaitreDeStage, maitre, m->TelPort.Texte(), RecupererNomMaitreDeStageDe(maitre), texte, smsType, tableau, nombre);
    return nombre != 0;
}

// Finding or creating the record makes it current, and the status change then applies to it. An
// identifier unknown to the table gets a new record of the pupil kind, with no recipient or name,
// dated from the identifier itself. If that creation fails, the entry is skipped so that its
// status isn't written on another record.
void EnregistrerResultatsSMS(uint32_t nombre, const TTableauSMS& tableau) {
    for (uint32_t i = 0; i < nombre && i < tableau.size(); ++i) {
        const TypeSMS& s = tableau[i];
        if (!SMSEnvoyesTrouverParPNSMID(s.PNSMID) &&
            !CreerSMSEnvoye(s.PNSMID, kSMSEleve, 0, s.Telephone, "", s.Texte, 0, DateDeIdentSMS(s.PNSMID)))
            continue;
        ModifierStatutSMSEnvoye(s.Statut, s.Erreur, s.Cout);
    }
}

// Indexes start at 0: premier 4 and nombre 3 cover entries 4, 5 and 6. Only the records go; the
// array and its count are left for the caller to adjust.
void SupprimerSMSNonEnvoyes(uint32_t premier, uint32_t nombre, const TTableauSMS& tableau) {
    for (uint32_t i = premier; i < premier + nombre && i < tableau.size(); ++i)
        if (!tableau[i].PNSMID.empty() && SMSEnvoyesTrouverParPNSMID(tableau[i].PNSMID)) SupprimerSMSEnvoyeCourant();
}

// Counts from the statuses in the array, so it doesn't depend on the results having been recorded
// yet.
uint32_t CompterSMSEnvoyes(uint32_t nombre, const TTableauSMS& tableau) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < nombre && i < tableau.size(); ++i)
        if (tableau[i].Statut == kStatutSMSEnvoye) ++n;
    return n;
}

// Appends after the entries already counted, so the caller sets the count to 0 for a fresh list.
// Only the identifier is written in an entry.
void ListerSMSAMettreAJour(uint32_t& nombre, TTableauSMS& tableau) {
    struct Contexte {
        uint32_t* Nombre;
        TTableauSMS* Tableau;
    } c{&nombre, &tableau};
    // The callback captures nothing and reaches the count and array through the context.
    SMSEnvoyesParcourir(
        [](void* p) {
            auto& c = *static_cast<Contexte*>(p);
            // Once the array is full the remaining records are passed over and stay out of the
            // list.
            if (SMSEnvoyeCourant().Statut != kStatutSMSEnvoye || *c.Nombre >= kTailleTableauSMS) return 0;
            if (c.Tableau->size() <= *c.Nombre) c.Tableau->resize(*c.Nombre + 1);
            (*c.Tableau)[(*c.Nombre)++].PNSMID = SMSEnvoyeCourant().PNSMID.Texte();
            return 0;
        },
        &c);
}

namespace {

// The record made current for the reader, the cursor given back; false when there is none.
template <class F>
bool SurRecord(TTableStockage* t, uint32_t numero, F&& lire) {
    // Record 0 means no link, as for a pupil without guardians, and is answered without touching
    // the cursor.
    if (!t || numero == 0) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return false;
    // The cursor goes back as soon as this returns, so the reader must copy out what it needs.
    lire();
    return true;
}

} // namespace

// Names for display, in the order PreparerSMSEleve uses: guardians, then contacts. For guardians
// consent alone is tested, without looking at the number.
uint32_t ListerDestinatairesSMSEleve(std::vector<std::string>& noms) {
    noms.clear();
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves || StockageNumeroRecordCourant(eleves) == 0) return 0;
    // Kept so that the pupil can be selected again after the guardians have been read.
    const uint32_t eleve = StockageNumeroRecordCourant(eleves);
    auto ajouter = [&](std::string nom) {
        // Names past the limit are dropped silently, and each is cut to 46 characters.
        if (noms.size() < kNomsDestinatairesSMS) noms.push_back(nom.substr(0, 46));
    };
    SurRecord(UniteResponsables().Table(), EleveCourant().Responsables, [&] {
        for (uint32_t rang = 1; rang <= 2; ++rang) {
            if (!ResponsableAutorisationSMS(rang)) continue;
            std::string nom;
            FormaterNomResponsable(true, rang, true, nom, true);
            ajouter(nom);
        }
    });
    // Gives the lambda a type that the callback can name when it casts its untyped pointer back.
    // It must outlive the walk.
    std::function<void(std::string)> contact = ajouter;
    TPositionSauvee position(eleves);
    if (StockageAllerAuRecord(eleves, eleve))
        EleveParcourirTelephones(
            [](void* p) {
                auto& ajouter = *static_cast<std::function<void(std::string)>*>(p);
                const TelephoneEleve t = TelephoneCourant();
                // One name per number, so a contact with both flags appears twice.
                if (t.SMSDomicile) ajouter(t.Nom.Texte());
                if (t.SMSBureau) ajouter(t.Nom.Texte());
                return false;
            },
            &contact);
    return uint32_t(noms.size());
}

// Installs one reader per kind of recipient. A reader makes the person's record current, writes
// the name and gives the cursor back; without a record it answers false and leaves the text as it
// was.
void InitialiserChampsSMSTypes() {
    auto& v = DestinatairesSMSTypes.Valeur;
    v[SmsEleve] = [](uint32_t eleve, std::string& valeur) {
        return SurRecord(UniteEleves().Table(), eleve, [&] { LirePrenomNormaliseEleveCourant(valeur); });
    };
    v[SmsProfesseur] = [](uint32_t professeur, std::string& valeur) {
        return SurRecord(UniteProfesseurs().Table(), professeur, [&] { valeur = FormaterNomProfesseurCourant(true, 0); });
    };
    // a guardian by his reference: the guardians record and his rank
    v[SmsResponsable] = [](uint32_t reference, std::string& valeur) {
        // Passed by reference: decoding returns the guardians record and sets the rank, which then
        // selects the guardian.
        uint32_t rang = 1;
        const uint32_t responsables = DecoderReferenceResponsable(reference, rang);
        return SurRecord(UniteResponsables().Table(), responsables, [&] {
            std::string civilite;
            LireCiviliteResponsable(rang, civilite);
            valeur = civilite + " " + ResponsablesCourant().R[rang - 1].Nom.Texte();
        });
    };
    v[SmsPersonnel] = [](uint32_t agent, std::string& valeur) {
        return SurRecord(UniteAgents().Table(), agent, [&] { FormaterNomAgentCourant(0, true, false, valeur); });
    };
    v[SmsMaitreDeStage] = [](uint32_t maitre, std::string& valeur) {
        return SurRecord(UniteMaitresDeStage().Table(), maitre, [&] {
            valeur = RecupererCiviliteMaitreDeStage() + " " + MaitreDeStageCourant().Nom.Texte() + " " +
                     MaitreDeStageCourant().Prenoms.Texte() + " ";
        });
    };
}

// Replacing the whole set by a default one removes the readers together, so a kind added above
// needs no line here.
void FinaliserChampsSMSTypes() { DestinatairesSMSTypes = DestinatairesPourSMSTypes{}; }

} // namespace tvl
