#pragma once
// The family of the dated pupil events (absences, lateness, exemptions, meal absences): records of a
// pupil from a place or a day on, each with what it was given for (a reason, or the exempted
// subject), and for most the mail-merge fields: the letter to the family and to the company, the
// SMS template, the due date, the selections and the settled flag. The family keeps one unit per
// record type R with its neighbouring tables, and the walks, field changes, set changes,
// deletions and deleted teachers' release these tables share; each table keeps its layouts, its
// creation and its own rules.
// Members are built only for the R that uses them, so a table without letters uses those that do
// not name them; every R has Eleve, and an index that lists a pupil's events.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/UniteTable.h"

namespace tvl {

template <class R>
class FamilleEvenementsEleve {
public:
    using Rappel = bool (*)(void* donnees);

    struct Declaration {
        const char* TagMotifs; // the table the events take their reason from (".MOS"), or none
        uint32_t IndexEleve;   // the index that lists a pupil's events in order
        // Puts in the buffer the key that comes before the pupil's first event in that index.
        void (*CleAvantEleve)(R& r, uint32_t eleve);
    };

    static void Initialiser(DescriptionTable description, const Declaration& d) {
        decl_ = d;
        unite_ = std::make_unique<TUniteTable>(std::move(description));
        unite_->Initialiser();
        InscrireUniteTable(unite_->Description().Tag, *unite_);
        eleves_ = VoisineParTag(".ELE");
        motifs_ = d.TagMotifs ? VoisineParTag(d.TagMotifs) : TableVoisine{};
        lettres_ = VoisineParTag(".LTY");
        smsTypes_ = VoisineParTag(".STY");
        professeurs_ = VoisineParTag(".PRO");
    }

    // The pupil's deletion takes this table's records at its step, and its question counts them,
    // under the subscriber's name, withdrawn at the finalisation.
    static void SuivreEleve(const char* abonne, CascadeEleve etape, void (*supprimerDe)(uint32_t eleve), DonneeEleve genre,
                            uint32_t (*compter)(uint32_t eleve, double debut, double fin)) {
        abonne_ = abonne;
        AbonnerSuppressionEleve(abonne, etape, supprimerDe);
        AbonnerCompteEleve(abonne, genre, compter);
    }

    static void Finaliser() {
        if (abonne_) EvenementsEnregistrements.Desabonner(abonne_);
        abonne_ = nullptr;
        if (unite_) DesinscrireUniteTable(*unite_);
        unite_.reset();
    }

    static TUniteTable& Unite() { return *unite_; }
    static R& Courant() { return tvl::Courant<R>(*unite_); }
    static TTableStockage* T() { return unite_ ? unite_->Table() : nullptr; }
    static uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }
    static TTableStockage* TE() { return UniteEleves().Table(); }
    static uint32_t EleveCourant() { return TE() ? StockageNumeroRecordCourant(TE()) : 0; }

    static const TableVoisine& Eleves() { return eleves_; }
    static const TableVoisine& Motifs() { return motifs_; }
    static const TableVoisine& Lettres() { return lettres_; }
    static const TableVoisine& SMSTypes() { return smsTypes_; }
    static const TableVoisine& Professeurs() { return professeurs_; }

    static bool TrouverParCle(uint32_t cle) { return T() && unite_->TrouverParCleFichier(cle); }
    static uint32_t Nombre() { return T() ? unite_->Compter() : 0; }
    static void RecalerDernierIdent() {
        if (T()) unite_->AjusterDernierIdent();
    }

    // ------------------------------------------------------------ references

    static bool ReferenceAcceptable(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

    // A parameter's ident as a record number of the table; 0 when it is none there.
    static uint32_t NumeroParametre(const TableVoisine& table, uint32_t ident) {
        return ident != 0 && table.NumeroParIdent ? table.NumeroParIdent(ident) : 0;
    }

    static bool EleveAccepteSMS(uint32_t eleve) {
        if (!TE() || eleve == 0) return false;
        TPositionSauvee position(TE());
        return StockageAllerAuRecord(TE(), eleve) && !EleveSansSMSAutorise();
    }

    // ------------------------------------------------------------ walks

    // The records of a pupil in the order of the pupil's index, listed first so that the caller
    // may delete them.
    static std::vector<uint32_t> DeLEleve(uint32_t eleve) {
        std::vector<uint32_t> v;
        if (!T() || eleve == 0) return v;
        TPositionSauvee position(T());
        decl_.CleAvantEleve(Courant(), eleve);
        StockageChercherCle(T(), decl_.IndexEleve);
        for (bool ok = StockageStatut > 0; ok && Courant().Eleve == eleve; ok = StockageAllerAuSuivant(T(), decl_.IndexEleve))
            v.push_back(Numero());
        return v;
    }

    static std::vector<uint32_t> Tous() {
        std::vector<uint32_t> v;
        if (!T()) return v;
        ParcourirNumeros(T(), [&] {
            v.push_back(Numero());
            return false;
        });
        return v;
    }

    // Calls the callback on each record of the list that is still there and that `garder` keeps.
    template <class Garder>
    static bool Visiter(const std::vector<uint32_t>& liste, Rappel rappel, void* donnees, Garder garder) {
        if (!T()) return false;
        TPositionSauvee position(T());
        for (uint32_t n : liste) {
            if (!StockageAllerAuRecord(T(), n) || !garder()) continue;
            if (rappel(donnees)) return true;
        }
        return false;
    }

    template <class F> static bool PourChaque(const std::vector<uint32_t>& liste, F action) {
        if (!T()) return false;
        TPositionSauvee position(T());
        for (uint32_t n : liste)
            if (StockageAllerAuRecord(T(), n) && action()) return true;
        return false;
    }

    // The current pupil's records whose `debut` place is in the date's day; none out of the school
    // year.
    static bool VisiterEleveDuJour(Rappel rappel, void* donnees, double date, uint32_t R::*debut) {
        uint32_t premiere = 0;
        const double p = PremiereDateAnneeRelations();
        if (date < p || date >= p + 364 || !EssayerConvertirDateEnPlace(date, premiere)) return false;
        const uint32_t fin = premiere + uint32_t(PlacesParJourGrille());
        return Visiter(DeLEleve(EleveCourant()), rappel, donnees, [=] { return Courant().*debut >= premiere && Courant().*debut < fin; });
    }

    // The current pupil's last record in the index's order, 0 none; and one of its places, cursor kept.
    static uint32_t DernierDeLEleve() {
        const auto liste = DeLEleve(EleveCourant());
        return liste.empty() ? 0 : liste.back();
    }
    static uint32_t PlaceDuDernierDeLEleve(uint32_t R::*place) {
        const uint32_t n = DernierDeLEleve();
        if (n == 0) return 0;
        TPositionSauvee position(T());
        return StockageAllerAuRecord(T(), n) ? Courant().*place : 0;
    }

    static bool SMSTypeUtilise(uint32_t smsType) {
        return smsType != 0 && PourChaque(Tous(), [=] { return Courant().SMSType == smsType; });
    }

    // ------------------------------------------------------------ changes

    template <class V> static bool Changer(uint32_t commande, V R::*champ, V valeur) {
        return ModifierChampCourant(*unite_, commande, champ, valeur);
    }

    static void ChangerEnsemble(uint32_t commande, LongSet& ensemble, const std::function<bool()>& changer) {
        ChangerEnsembleUnite(*unite_, commande, ensemble, changer);
    }

    // The selections are ticked in a list, many at a time: no counter.
    static void ChangerEnsembleSansCompteur(uint32_t commande, LongSet& ensemble,
                                            const std::function<bool()>& changer) {
        if (!T() || ensemble.Nombre == 0) return;
        TCommandeEnCours cmd(commande);
        TPositionSauvee position(T());
        TCrochetTable crochet;
        LongSet copie{};
        LongSetCopier(ensemble, copie);
        LongSetVider(ensemble);
        for (uint32_t i = 1; i <= copie.Nombre; ++i)
            if (StockageAllerAuRecord(T(), copie[i]) && changer()) LongSetAjouter(copie[i], ensemble);
        LongSetLiberer(copie);
    }

    static uint8_t Octet(bool v) { return v ? 1 : 0; }

    // A letter or SMS template of the current record; refused (nothing changed) when neither 0 nor
    // a record of its table.
    static bool ModifierLettreType(uint32_t commande, uint32_t lettre) {
        return ReferenceAcceptable(lettres_, lettre) && Changer(commande, &R::LettreType, lettre);
    }
    static bool ModifierLettreTypeEntreprise(uint32_t commande, uint32_t lettre) {
        return ReferenceAcceptable(lettres_, lettre) && Changer(commande, &R::LettreTypeEntreprise, lettre);
    }
    static bool ModifierSMSType(uint32_t commande, uint32_t smsType) {
        return ReferenceAcceptable(smsTypes_, smsType) && Changer(commande, &R::SMSType, smsType);
    }

    static bool ModifierPublipostage(uint32_t commande, uint32_t lettre, bool selection, double echeance) {
        if (!T() || Numero() == 0) return false;
        R image = Courant();
        image.LettreType = lettre;
        image.Selection = Octet(selection);
        image.DateEcheance = echeance;
        return unite_->Modifier(&image, commande);
    }

    // A reference given to every record of the set; nothing when it is neither 0 nor a record of
    // its table.
    static void ChangerReferenceEnsemble(uint32_t commande, const TableVoisine& table, LongSet& ensemble,
                                         uint32_t valeur, bool (*modifier)(uint32_t)) {
        if (!ReferenceAcceptable(table, valeur)) return;
        ChangerEnsemble(commande, ensemble, [=] { return modifier(valeur); });
    }

    // ------------------------------------------------------------ deletion

    // The current record, after what hangs on it before its deletion (the pupil files' elements)
    // and its follow-ups let it go (each given back the record).
    static bool Supprimer(uint32_t commande, const std::function<void()>& supprimerSuivis) {
        if (!T() || Numero() == 0) return false;
        return unite_->Supprimer(commande, [&] {
            const uint32_t n = Numero();
            if (unite_->AnnoncerAvantSuppression(n)) StockageAllerAuRecord(T(), n);
            if (supprimerSuivis) {
                supprimerSuivis();
                StockageAllerAuRecord(T(), n);
            }
        });
    }

    static bool SupprimerParNumero(uint32_t numero, bool (*supprimer)()) {
        if (!T() || numero == 0 || !StockageAllerAuRecord(T(), numero)) return false;
        return supprimer();
    }

    // A deleted teacher leaves the records he entered without him, as the stored file reads them;
    // each change through the table's own `modifier`. Under the subscriber's name.
    static void DetacherProfesseursSupprimes(const char* abonne, bool (*modifier)(const R&)) {
        EvenementsDe(".PRO").AbonnerSuppression(abonne, [modifier](uint32_t professeur) {
            if (professeur == 0) return;
            PourChaque(Tous(), [=] {
                if (Courant().Professeur != professeur) return false;
                R r = Courant();
                r.Professeur = 0;
                modifier(r);
                return false;
            });
        });
    }

private:
    inline static std::unique_ptr<TUniteTable> unite_;
    inline static Declaration decl_{};
    inline static const char* abonne_ = nullptr;
    inline static TableVoisine eleves_, motifs_, lettres_, smsTypes_, professeurs_;
};

} // namespace tvl
