/*
 * Builds the batch of SMS about punishments or sanctions and, after the sending, keeps or undoes
 * what the preparation wrote. Preparing fills a PassageSMSDiscipline: the entries in Tableau and,
 * for each pupil and template reached, a group with the range of its entries and what was created
 * for them. Communications and file elements are thus written before the outcome is known.
 * ConclurePassageSMSDiscipline must then get the statuses in the order of Tableau, since groups
 * refer to entries by position; it marks the records of the groups sent whole and deletes what was
 * created for the others.
 */
#include "tables/communication/SMSDiscipline.h"

#include <algorithm>
#include <optional>

#include "recordstore/Stockage.h"
#include "tables/communication/PreparationSMS.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

namespace {

// A set the routine owns for its life.
struct Ensemble {
    LongSet s;
    Ensemble() { LongSetInitialiser(s); }
    // Delegating to the default constructor initialises the set before the first addition;
    // duplicates in v are left to LongSetAjouter.
    explicit Ensemble(const std::vector<uint32_t>& v) : Ensemble() {
        for (const uint32_t n : v) LongSetAjouter(n, s);
    }
    ~Ensemble() { LongSetLiberer(s); }
    // The destructor frees the set, so a copy sharing its storage would free it twice.
    Ensemble(const Ensemble&) = delete;
    Ensemble& operator=(const Ensemble&) = delete;
    std::vector<uint32_t> Valeurs() const { return std::vector<uint32_t>(s.Valeurs, s.Valeurs + s.Nombre); }
};

// Shared by the list's run and the single record's SMS. Entries are appended to tableau and nombre
// advances even when the result is false: a contact's entry stays in the batch though no guardian
// was reached. The caller must therefore note the count before the call to know where its entries
// begin.
bool PreparerSMSDiscipline(GenreSMSDiscipline genre, uint32_t eleve, uint32_t smsType, uint32_t& nombre, bool& manquant, LongSet& notifies,
                           LongSet& elements, LongSet& communications, const LongSet& groupe, TTableauSMS& tableau,
                           const std::string* texte) {
    std::string message;
    if (texte) {
        // A given text is used as it stands, without field replacement. With no text and no
        // readable template, message stays empty.
        message = *texte;
    } else if (const std::optional<SMSType> modele = LireEnregistrement<SMSType>(smsType)) {
        RemplacerChampSMSType(modele->Texte.Texte(), SmsEleve, eleve, message);
    }
    Ensemble atteints;
    // The returned value is ignored because it only says that the count is not zero, which earlier
    // pupils of the same batch may already have made true. The set atteints tells whether this
    // pupil's guardians were reached.
    PreparerSMSEleve(eleve, smsType, message, &atteints.s, tableau, nombre);
    // Only a guardian who got an entry is told of in the files: a contact's SMS, or a number whose
    // record could not be made, is no notice to the family.
    TTableStockage* eleves = UniteEleves().Table();
    if (atteints.s.Nombre == 0 || !eleves) {
        manquant = true;
        return false;
    }
    {
        // The pupils' cursor is moved to this pupil for the creation of the communications; the
        // saved position covers that move within this block.
        TPositionSauvee position(eleves);
        if (StockageAllerAuRecord(eleves, eleve)) {
            if (genre == GenreSMSDiscipline::Punitions)
                CommunicationsCreerPourPunitionsSMS(smsType, communications, atteints.s, elements, groupe);
            else
                CommunicationsCreerPourSanctionsSMS(smsType, communications, atteints.s, elements, groupe);
        }
    }
    LongSetReunir(groupe, notifies);
    return true;
}

struct Fiche {
    uint32_t Numero, Eleve, SMSType;
};

// A template that is no longer there counts as none, as the launch window shows it.
std::optional<Fiche> LireFiche(GenreSMSDiscipline genre, uint32_t numero) {
    std::optional<Fiche> f;
    if (genre == GenreSMSDiscipline::Punitions) {
        if (const auto p = LireEnregistrement<Punition>(numero)) f = Fiche{numero, p->Eleve, p->SMSType};
    } else if (const auto s = LireEnregistrement<Sanction>(numero)) {
        f = Fiche{numero, s->Eleve, s->SMSType};
    }
    if (f && f->SMSType != 0 && !LireEnregistrement<SMSType>(f->SMSType)) f->SMSType = 0;
    return f;
}

} // namespace

bool PreparerSMSPunitionsEleve(uint32_t eleve, uint32_t smsType, uint32_t& nombre, bool& manquant, LongSet& notifies, LongSet& elements,
                               LongSet& communications, const LongSet& groupe, TTableauSMS& tableau, const std::string* texte) {
    return PreparerSMSDiscipline(GenreSMSDiscipline::Punitions, eleve, smsType, nombre, manquant, notifies, elements, communications, groupe,
                                 tableau, texte);
}

bool PreparerSMSSanctionsEleve(uint32_t eleve, uint32_t smsType, uint32_t& nombre, bool& manquant, LongSet& notifies, LongSet& elements,
                               LongSet& communications, const LongSet& groupe, TTableauSMS& tableau, const std::string* texte) {
    return PreparerSMSDiscipline(GenreSMSDiscipline::Sanctions, eleve, smsType, nombre, manquant, notifies, elements, communications, groupe,
                                 tableau, texte);
}

// Takes the first remaining record, pulls out the others that share its pupil and template to use,
// prepares their SMS, and starts again with the rest. Each turn removes at least the first record,
// so the loop ends. Groups come in the order of their lowest record number.
PassageSMSDiscipline PreparerPassageSMSDiscipline(GenreSMSDiscipline genre, const std::vector<uint32_t>& enregistrements,
                                                  uint32_t smsTypeChoisi) {
    PassageSMSDiscipline passage;
    passage.Genre = genre;
    std::vector<Fiche> restantes;
    std::vector<uint32_t> numeros = enregistrements;
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    for (const uint32_t n : numeros)
        if (const std::optional<Fiche> f = LireFiche(genre, n)) restantes.push_back(*f);
    while (!restantes.empty()) {
        const Fiche premiere = restantes.front();
        const uint32_t smsType = premiere.SMSType != 0 ? premiere.SMSType : smsTypeChoisi;
        // Only this record is dropped; the same pupil's other records that have a template of
        // their own are still handled.
        if (smsType == 0) {
            restantes.erase(restantes.begin());
            continue;
        }
        std::vector<Fiche> membres;
        std::vector<Fiche> autres;
        for (const Fiche& f : restantes) {
            // With template 6 chosen, a pupil's records 20 (none), 21 (template 6) and 22 (none)
            // form one group. With template 9 chosen, 20 and 22 go together under 9 and 21 alone
            // under 6.
            const bool dansGroupe =
                f.Numero == premiere.Numero || (f.Eleve == premiere.Eleve && (f.SMSType == smsType || (f.SMSType == 0 && smsTypeChoisi == smsType)));
            (dansGroupe ? membres : autres).push_back(f);
        }
        restantes = std::move(autres);
        Ensemble groupe, notifies, elements, communications, sansModele;
        for (const Fiche& f : membres) {
            LongSetAjouter(f.Numero, groupe.s);
            if (f.SMSType == 0) LongSetAjouter(f.Numero, sansModele.s);
        }
        GroupeSMSDiscipline g;
        // Read before the call, which advances the count: with 3 entries already there and 2
        // added, the group covers 4 to 5.
        g.Premiere = passage.Nombre + 1;
        // When no guardian is reached no group is kept, so the conclusion marks nothing for these
        // records, even if a contact's entry is sent.
        if (PreparerSMSDiscipline(genre, premiere.Eleve, smsType, passage.Nombre, passage.Manquant, notifies.s, elements.s, communications.s,
                                  groupe.s, passage.Tableau, nullptr)) {
            g.Derniere = passage.Nombre;
            g.Notifies = notifies.Valeurs();
            g.Communications = communications.Valeurs();
            g.Elements = elements.Valeurs();
            passage.Groupes.push_back(std::move(g));
        }
        // A member without template can only be here when the template used is the chosen one, so
        // smsTypeChoisi is not 0 below and is the template of the SMS just prepared.
        if (sansModele.s.Nombre == 0) continue;
        if (genre == GenreSMSDiscipline::Punitions) PunitionsModifierSMSTypeDuTableau(sansModele.s, smsTypeChoisi);
        else SanctionsModifierSMSTypeDuTableau(sansModele.s, smsTypeChoisi);
    }
    return passage;
}

// The template and text come from the caller; the record's own template is not consulted. An
// unreadable record gives an empty batch.
PassageSMSDiscipline PreparerSMSEnregistrementDiscipline(GenreSMSDiscipline genre, uint32_t numero, uint32_t smsType, const std::string& texte,
                                                         bool dansLesDossiers) {
    PassageSMSDiscipline passage;
    passage.Genre = genre;
    const std::optional<Fiche> f = LireFiche(genre, numero);
    if (!f) return passage;
    GroupeSMSDiscipline g;
    if (dansLesDossiers) {
        Ensemble groupe(std::vector<uint32_t>{numero}), notifies, elements, communications;
        if (!PreparerSMSDiscipline(genre, f->Eleve, smsType, passage.Nombre, passage.Manquant, notifies.s, elements.s, communications.s, groupe.s,
                                   passage.Tableau, &texte))
            return passage;
        g.Notifies = notifies.Valeurs();
        g.Communications = communications.Valeurs();
        g.Elements = elements.Valeurs();
    } else {
        // The count starts at 0 in this new batch, so true does mean that an entry was added. A
        // contact's entry is enough here, whereas the branch above requires a guardian.
        if (!PreparerSMSEleve(f->Eleve, smsType, texte, nullptr, passage.Tableau, passage.Nombre)) return passage;
        g.Notifies = {numero};
    }
    // Premiere keeps its default of 1, which is right because the batch holds this group alone.
    g.Derniere = passage.Nombre;
    passage.Groupes.push_back(std::move(g));
    return passage;
}

// A group succeeds or fails as a whole: one entry not sent leaves its records unmarked and removes
// its communications and elements, even if another guardian's SMS left.
std::vector<uint32_t> ConclurePassageSMSDiscipline(const PassageSMSDiscipline& passage, const TTableauSMS& resultat) {
    std::vector<uint32_t> marques, communications, elements;
    for (const GroupeSMSDiscipline& g : passage.Groupes) {
        // an accepted request does not make every entry sent: one the request could not carry (a
        // template without text) has its own status
        bool parti = g.Premiere <= g.Derniere && g.Derniere <= resultat.size();
        for (uint32_t i = g.Premiere; parti && i <= g.Derniere; ++i) parti = resultat[i - 1].Statut == kStatutSMSEnvoye;
        if (parti) {
            marques.insert(marques.end(), g.Notifies.begin(), g.Notifies.end());
        } else {
            communications.insert(communications.end(), g.Communications.begin(), g.Communications.end());
            elements.insert(elements.end(), g.Elements.begin(), g.Elements.end());
        }
    }
    // Communications go before elements, so that the rereading below sees which elements remain.
    if (!communications.empty()) {
        Ensemble c(communications);
        CommunicationsSupprimerDuTableau(c.s);
    }
    if (!elements.empty()) {
        // those the communications took with them are no longer there
        std::vector<uint32_t> restants;
        for (const uint32_t e : elements)
            if (LireEnregistrement<ElementDossier>(e)) restants.push_back(e);
        Ensemble e(restants);
        if (e.s.Nombre) ElementsDossierSupprimerDuTableau(e.s);
    }
    if (!marques.empty()) {
        Ensemble m(marques);
        if (passage.Genre == GenreSMSDiscipline::Punitions) PunitionsModifierEtatSMSEnvoyeDuTableau(m.s, 1);
        else SanctionsModifierEtatSMSEnvoyeDuTableau(m.s, 1);
        // The caller gets the marked records in ascending order, each once.
        std::sort(marques.begin(), marques.end());
        marques.erase(std::unique(marques.begin(), marques.end()), marques.end());
    }
    return marques;
}

} // namespace tvl
