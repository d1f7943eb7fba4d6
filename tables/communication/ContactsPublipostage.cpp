/*
 * Reads and edits one pupil's guardians and emergency contacts across the pupils, guardians and
 * telephones tables. Guardians are reached through the record number held in the pupil's record,
 * whereas a contact is searched by its number once the pupil has been made current. Typed numbers
 * are compacted before they are stored, and stored ones are completed before they are handed back.
 */
#include "tables/communication/ContactsPublipostage.h"

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

namespace tvl {

namespace {

// The pupil becomes current for the walks of its contacts; false when it does not exist.
bool AllerAEleveContactsPub(uint32_t eleve) {
    return eleve != 0 && UniteEleves().Table() && StockageAllerAuRecord(UniteEleves().Table(), eleve);
}

std::string NomResponsableContactsPub(const BlocResponsable& b) {
    // The blank is added before the cut, so a name of up to 25 characters keeps it as separator,
    // while one of 26 or more fills the 26 places and the first names follow directly. An empty
    // name with empty first names gives a single blank.
    std::string nom = (b.Nom.Texte() + " ").substr(0, 26);
    return (nom + b.Prenoms.Texte()).substr(0, 51);
}

} // namespace

std::string FormaterTelephone(const std::string& numero) {
    ShortString<20> s;
    CompleterNumero(numero, s);
    return s.Texte();
}

std::string ConvertirTelephoneSaisi(const std::string& texte) {
    ShortString<20> s;
    CompacterNumero(texte, s);
    return s.Texte();
}

bool LireContactsPublipostage(uint32_t eleve, ContactsPublipostage& c) {
    c = {};
    const auto e = LireEnregistrement<Eleve>(UniteEleves(), eleve);
    if (!e) return false;
    if (const auto r = e->Responsables ? LireEnregistrement<Responsables>(UniteResponsables(), e->Responsables)
                                       : std::nullopt) {
        c.AvecResponsables = true;
        c.SecondNomme = r->R[1].Nom.Longueur > 0;
        for (int i = 0; i < 2; ++i) {
            c.NomsResponsables[i] = NomResponsableContactsPub(r->R[i]);
            c.Portables[i] = FormaterTelephone(r->R[i].TelPortable.Texte());
            c.SMS[i] = r->R[i].AutorisationSMS != 0;
        }
    } else {
        // no record: blank names, as an empty record would show them
        c.NomsResponsables = {" ", " "};
    }
    // Without a telephones table the guardians read above still count as an answer, and the
    // contacts stay empty.
    if (!UniteTelephones().Table()) return true;
    // Both positions are saved before the pupil is made current and the searches move the
    // telephones cursor.
    TPositionSauvee eleves(UniteEleves().Table()), telephones(UniteTelephones().Table());
    if (!AllerAEleveContactsPub(eleve)) return true;
    for (int32_t n = 1; n <= 3; ++n) {
        // A missing contact leaves its flag false and its texts empty; contact 3 fills index 2.
        if (!ChercherTelephoneEleve(n)) continue;
        const TelephoneEleve& t = TelephoneCourant();
        c.Contacts[n - 1] = true;
        c.NomsContacts[n - 1] = t.Nom.Texte();
        c.Domiciles[n - 1] = FormaterTelephone(t.Domicile.Texte());
        c.Bureaux[n - 1] = FormaterTelephone(t.Bureau.Texte());
    }
    return true;
}

bool ContactsModifierPortable(uint32_t eleve, uint32_t rang, const std::string& texte) {
    if (rang < 1 || rang > 2) return false;
    const auto e = LireEnregistrement<Eleve>(UniteEleves(), eleve);
    if (!e) return false;
    Responsables image{};
    // The whole record is written back, so the image starts from the stored one to keep the other
    // guardian and the other fields.
    if (const auto r = e->Responsables ? LireEnregistrement<Responsables>(UniteResponsables(), e->Responsables)
                                       : std::nullopt)
        image = *r;
    else
        UniteResponsables().InitialiserEnregistrement(&image);
    image.R[rang - 1].TelPortable.Affecter(ConvertirTelephoneSaisi(texte));
    TPositionSauvee eleves(UniteEleves().Table());
    return AllerAEleveContactsPub(eleve) && EleveEnregistrerResponsables(image);
}

bool ContactsModifierSMS(uint32_t eleve, uint32_t rang, bool valeur) {
    const auto e = LireEnregistrement<Eleve>(UniteEleves(), eleve);
    if (!e || !e->Responsables || !LireEnregistrement<Responsables>(UniteResponsables(), e->Responsables) || rang < 1 ||
        rang > 2)
        return false;
    LongSet references{};
    LongSetInitialiser(references);
    LongSetAjouter(CoderReferenceResponsable(e->Responsables, rang), references);
    AutoriserSMSResponsablesDuTableau(references, valeur);
    // The count is read before the set is freed.
    const bool ecrit = references.Nombre > 0;
    LongSetLiberer(references);
    return ecrit;
}

std::string ContactsModifierTelephone(uint32_t eleve, int32_t numero, bool domicile, const std::string& texte) {
    if (!UniteTelephones().Table() || numero < 1 || numero > 3) return {};
    TPositionSauvee eleves(UniteEleves().Table()), telephones(UniteTelephones().Table());
    if (!AllerAEleveContactsPub(eleve)) return {};
    const std::string stocke = ConvertirTelephoneSaisi(texte);
    // The search also makes the contact found current, which the two changes below rely on.
    if (ChercherTelephoneEleve(numero)) {
        if (domicile)
            TelephoneModifierDomicile(stocke);
        else
            TelephoneModifierBureau(stocke);
    } else {
        CreerTelephoneEleve(eleve, numero, "", domicile ? stocke : "", domicile ? "" : stocke);
    }
    // Searching again after the write makes the answer come from the record itself, not from the
    // typed text; it is empty if the contact still cannot be found.
    if (!ChercherTelephoneEleve(numero)) return {};
    return FormaterTelephone(domicile ? TelephoneCourant().Domicile.Texte() : TelephoneCourant().Bureau.Texte());
}

} // namespace tvl
