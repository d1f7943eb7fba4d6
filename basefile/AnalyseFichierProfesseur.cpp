#include "basefile/AnalyseFichierProfesseur.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <optional>

#include "basefile/ChargementBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/ImportAutreBase.h"
#include "tables/CatalogueTables.h"
#include "foundation/DateHeure.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

double DateDisqueAnalyseFichier(const std::string& chemin) {
    const QFileInfo i(QString::fromStdString(win::NativePath(chemin)));
    if (!i.exists()) return 0;
    const QDateTime d = i.lastModified();
    if (!d.isValid()) return 0;
    const QDate j = d.date();
    const QTime h = d.time();
    return EncoderDate(j.year(), j.month(), j.day()) + EncoderHeure(h.hour(), h.minute(), h.second(), h.msec());
}

// The connected teacher, which the load may set from the file's header, put back however it ends.
class TProfesseurGardeAnalyse {
public:
    ~TProfesseurGardeAnalyse() {
        ProfesseurConnecte = professeur_;
        IdentProfesseurConnecte = ident_;
        ProfesseurConnecteEstProfPrincipal = principal_;
    }

private:
    const uint32_t professeur_ = ProfesseurConnecte, ident_ = IdentProfesseurConnecte;
    const bool principal_ = ProfesseurConnecteEstProfPrincipal;
};

// The slot made current for the counts, the previous one given back however they end.
class TSlotCourantAnalyse {
public:
    explicit TSlotCourantAnalyse(int n) { NumeroBaseCourante = n; }
    ~TSlotCourantAnalyse() { NumeroBaseCourante = precedent_; }

private:
    const int precedent_ = NumeroBaseCourante;
};

// The file read into the spare slot, and every flag, header value and count that the read changes
// put back, the slot emptied, however the analysis ends.
class TLectureAnalyseFichier {
public:
    TLectureAnalyseFichier() = default;
    ~TLectureAnalyseFichier() {
        if (slot_ >= 0) {
            NumeroBaseCourante = slot_;
            LibererTables();
            std::fill(std::begin(CompteursIdents[slot_]), std::end(CompteursIdents[slot_]), 0u);
            std::fill(std::begin(CompteursIdentsFichier[slot_]), std::end(CompteursIdentsFichier[slot_]), 0);
            std::fill(std::begin(NombresEnregistrements[slot_]), std::end(NombresEnregistrements[slot_]), 0);
        }
        NumeroBaseCourante = precedent_;
        Entete = entete_;
        EchecChargement = echec_;
        DrapeauConversion = conversion_;
        DrapeauMajuscule = majuscule_;
        VersionFichierLu = version_;
        LectureFichierProfesseur = professeur_;
        LectureDansBaseSecondaire = secondaire_;
        AnalyseFichierProfesseurEnCours = false;
    }
    TLectureAnalyseFichier(const TLectureAnalyseFichier&) = delete;
    TLectureAnalyseFichier& operator=(const TLectureAnalyseFichier&) = delete;

    bool Lire(const std::string& chemin) {
        slot_ = BaseSecondaireLibre();
        if (slot_ < 0) return false;
        NumeroBaseCourante = slot_;
        LibererTables();
        // the open base's ident counters in the slot: a record of the file beyond them was made
        // after the school last gave an ident
        std::copy(std::begin(CompteursIdents[precedent_]), std::end(CompteursIdents[precedent_]), std::begin(CompteursIdents[slot_]));
        std::fill(std::begin(CompteursIdentsFichier[slot_]), std::end(CompteursIdentsFichier[slot_]), 0);
        const int emplacement = UniteTableDevoirs().Description().EmplacementCompteur;
        if (emplacement >= 0 && emplacement < kNombreCompteursIdents) compteurDevoirs_ = CompteursIdents[slot_][emplacement];
        DefinirTables();
        // the file's own layout, but its records as they are, with their own idents: nothing in
        // the empty slot to match them with
        LectureFichierProfesseur = true;
        LectureDansBaseSecondaire = true;
        AnalyseFichierProfesseurEnCours = true;
        const bool lu = LireFichierBase(chemin) && !EchecChargement;
        AnalyseFichierProfesseurEnCours = false;
        return lu;
    }
    int Slot() const { return slot_; }
    uint32_t CompteurDevoirs() const { return compteurDevoirs_; }

private:
    int slot_ = -1;
    uint32_t compteurDevoirs_ = 0;
    const int precedent_ = NumeroBaseCourante;
    const ValeursEntete entete_ = Entete;
    const bool echec_ = EchecChargement, conversion_ = DrapeauConversion, majuscule_ = DrapeauMajuscule;
    const VersionFichier version_ = VersionFichierLu;
    const bool professeur_ = LectureFichierProfesseur, secondaire_ = LectureDansBaseSecondaire;
};

} // namespace

TypeAffichageValidation AnalyserFichierProfesseur(const std::string& chemin, uint32_t professeur) {
    TypeAffichageValidation r;
    const TProfesseurGardeAnalyse garde;
    TLectureAnalyseFichier lecture;
    bool lu = false;
    try {
        lu = lecture.Lire(chemin);
    } catch (const std::exception&) {
        // whatever the reading of a file from outside throws, the file is unreadable
        lu = false;
    }
    if (!lu) {
        r.Corrompu = true;
        return r;
    }
    r.DerniereModification = DateDisqueAnalyseFichier(chemin);
    const TSlotCourantAnalyse slot(lecture.Slot());
    // counted as the file's own teacher sees them
    ProfesseurConnecte = 0;
    if (!UniteProfesseurs().Table() || !ProfesseursTrouverParIdent(professeur)) return r;
    r.Proprietaire = ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte();
    // each test of his once; new: its ident in the file beyond the one the file was generated with;
    // changed: one he marked changed below it
    struct Comptes {
        TypeAffichageValidation* r;
        uint32_t reference;
    } c{&r, lecture.CompteurDevoirs()};
    ProfesseurParcourirDevoirs(
        [](void* p) {
            auto& c = *static_cast<Comptes*>(p);
            const std::optional<Devoir> d = LireEnregistrement<Devoir>(NumeroCourant(UniteTableDevoirs()));
            if (!d) return false;
            ++c.r->Devoirs;
            if (d->Ident > c.reference) ++c.r->NouveauxDevoirs;
            else if (d->ModificationClient) ++c.r->DevoirsModifies;
            NotesDEleveParcourirDevoir(
                [](void* q) {
                    ++*static_cast<uint32_t*>(q);
                    return false;
                },
                &c.r->Notes);
            return false;
        },
        &c);
    r.DevoirsSupprimes = DevoirsCompterSupprimes();
    r.Appreciations = CompterAppreciationsProfesseur();
    std::array<uint32_t, 7> genres{};
    CompterAppreciationsParGenre(genres);
    std::copy(genres.begin() + 1, genres.end(), r.AppreciationsParGenre.begin());
    return r;
}

} // namespace tvl
