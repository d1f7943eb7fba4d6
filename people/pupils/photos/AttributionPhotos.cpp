#include "people/pupils/photos/AttributionPhotos.h"

#include <QByteArray>
#include <QSaveFile>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "foundation/ComparateursCles.h"
#include "foundation/QzDirectory.h"
#include "foundation/QzPath.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "tables/NumerosTables.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

namespace {

constexpr const char* kExtensionsAttributionPhotos[] = {".jpg", ".jpeg", ".gif", ".bmp"};

std::string PrenomsEleveAttribution(const Eleve& e) {
    std::string p = e.Prenom.Texte();
    for (const std::string& autre : {e.Prenom2.Texte(), e.Prenom3.Texte()})
        if (!autre.empty()) p += " " + autre;
    return p;
}

// Le premier mot du premier prénom, blancs de tête et de queue ôtés.
std::string PrenomCourtAttribution(const std::string& prenom) {
    const size_t debut = prenom.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    const size_t fin = prenom.find(' ', debut);
    return prenom.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

std::string AssemblerNomAttribution(int syntaxe, const std::string& nom, const std::string& prenoms, const std::string& delimiteur) {
    switch (syntaxe) {
    case kSyntaxePhotoNomPrenoms: return nom + delimiteur + prenoms;
    case kSyntaxePhotoPrenomsNom: return prenoms + delimiteur + nom;
    default: return {};
    }
}

// Un nom de base vient des noms tels qu'ils sont saisis ou importés : joint au dossier, un
// séparateur, un composant ".." ou un caractère de commande lirait un fichier hors du dossier choisi.
bool BaseSureAttribution(const std::string& base) {
    if (base == "..") return false;
    for (const char ch : base) {
        const auto u = uint8_t(ch);
        if (ch == '/' || ch == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

// Ce qu'une passe sait d'une personne.
struct PersonneAttribution {
    uint32_t Numero = 0;
    std::string Qui;        // pour les listes du compte rendu
    std::string Nom, PrenomCourt;
    // vides quand la syntaxe n'en donne pas ou que le nom n'est pas sûr (BaseSureAttribution)
    std::string BaseEntiere, BaseCourte;
    bool CourteEcartee = false;  // le nom court existe mais n'est pas sûr
};

std::optional<PersonneAttribution> LireNomsPersonneAttribution(const ParametresPhotos& p, uint32_t numero) {
    PersonneAttribution r;
    r.Numero = numero;
    if (p.Professeurs) {
        const auto f = LireEnregistrement<Professeur>(numero);
        if (!f) return std::nullopt;
        r.Nom = f->Nom.Texte();
        r.PrenomCourt = f->Prenom.Texte();
        r.Qui = r.Nom + (r.PrenomCourt.empty() ? "" : " " + r.PrenomCourt);
        r.BaseEntiere = AssemblerNomAttribution(p.Syntaxe, r.Nom, r.PrenomCourt, p.Delimiteur);
        r.BaseCourte = r.BaseEntiere;
        return r;
    }
    const auto e = LireEnregistrement<Eleve>(numero);
    if (!e || e->Historique != 0) return std::nullopt;
    r.Nom = e->Nom.Texte();
    r.PrenomCourt = PrenomCourtAttribution(e->Prenom.Texte());
    const std::string prenoms = PrenomsEleveAttribution(*e);
    r.Qui = r.Nom + (prenoms.empty() ? "" : " " + prenoms);
    r.BaseEntiere = p.Syntaxe == kSyntaxePhotoNumeroNational ? e->NumeroNational.Texte()
                                                             : AssemblerNomAttribution(p.Syntaxe, r.Nom, prenoms, p.Delimiteur);
    if (p.Syntaxe != kSyntaxePhotoNumeroNational)
        r.BaseCourte = AssemblerNomAttribution(p.Syntaxe, r.Nom, r.PrenomCourt, p.Delimiteur);
    return r;
}

// Les noms de base d'une personne, ceux qui ne sont pas sûrs vidés.
std::optional<PersonneAttribution> LirePersonneAttribution(const ParametresPhotos& p, uint32_t numero) {
    std::optional<PersonneAttribution> r = LireNomsPersonneAttribution(p, numero);
    if (!r) return r;
    if (!BaseSureAttribution(r->BaseEntiere)) r->BaseEntiere.clear();
    if (!BaseSureAttribution(r->BaseCourte)) {
        r->BaseCourte.clear();
        r->CourteEcartee = true;
    }
    return r;
}

bool FichierExisteAttribution(const std::string& chemin) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(CheminSysteme(chemin)), ec);
}

// Nom et prénom court comparés sans casse, accents comptés.
struct ClefNomCourtAttribution {
    ShortString<40> Nom, Prenom;
    bool operator<(const ClefNomCourtAttribution& b) const {
        const int32_t n = ComparerChaineCourte(&Nom, &b.Nom, sizeof Nom);
        return n != 0 ? n < 0 : ComparerChaineCourte(&Prenom, &b.Prenom, sizeof Prenom) < 0;
    }
};

// Ce que le travail de fichier d'une personne rapporte : le fichier trouvé et son sort.
struct IssueFichierAttribution {
    std::string Nom;      // le premier fichier présent parmi les extensions ; vide : aucun
    bool ACote = false;   // lu, accepté et écrit entier à côté de la photo, à placer
    bool Reduite = false;
};

// Le travail d'une personne qui ne touche ni les tables ni le compte rendu : chercher le fichier,
// le lire et le décoder (PhotoJPEGDuFichier), écrire le JPEG à côté de la photo. Sûr dans
// n'importe quel fil.
IssueFichierAttribution TravailFichierAttribution(const std::string& dossier, const std::string& base, TPhotoAPlacer& place) {
    IssueFichierAttribution r;
    for (const char* extension : kExtensionsAttributionPhotos) {
        const std::string nom = base + extension;
        const std::string chemin = TPath::Combiner(dossier, nom);
        if (!FichierExisteAttribution(chemin)) continue;
        r.Nom = nom;
        const QByteArray jpeg = PhotoJPEGDuFichier(CheminSysteme(chemin), nullptr, &r.Reduite);
        r.ACote = !jpeg.isEmpty() && place.EcrireACote(jpeg);
        return r;
    }
    return r;
}

// Une personne d'une passe : ce que le fil principal a décidé d'elle avant tout fichier.
struct EtapeAttribution {
    enum Sorte { Passee, SansNom, Homonyme, Chercher } Quoi = Passee;
    const PersonneAttribution* Individu = nullptr;
    std::string Base;
};

// Le travail de fichier d'une étape, lancé d'avance dans un fil.
struct EnCoursAttribution {
    TPhotoAPlacer Place;
    std::string Dossier, Base;
    IssueFichierAttribution Issue;
    std::exception_ptr Erreur;
    QSemaphore Fini;
};

class TAttributionPhotos {
public:
    TAttributionPhotos(const ParametresPhotos& p, const TAvancementPhotos& avancer) : p_(p), avancer_(avancer) {
        const int fils = p.Fils > 0 ? p.Fils : QThread::idealThreadCount();
        if (fils > 1) {
            fils_.setMaxThreadCount(fils);
            // assez d'avance pour que les fils ne chôment pas, pas assez pour garder beaucoup d'images
            avance_ = size_t(fils) * 2;
        }
    }

    CompteRenduPhotos Executer() {
        std::vector<PersonneAttribution> personnes;
        for (uint32_t n : p_.Personnes)
            if (auto r = LirePersonneAttribution(p_, n)) personnes.push_back(std::move(*r));
        const bool secondePasse = p_.Syntaxe != kSyntaxePhotoNumeroNational;
        total_ = uint32_t(personnes.size()) * (secondePasse ? 2 : 1);

        // Un nom entier que plusieurs personnes partagent ne désigne aucune d'elles.
        std::map<std::string, int> entiers;
        for (const PersonneAttribution& r : personnes) ++entiers[r.BaseEntiere];
        std::vector<EtapeAttribution> etapes;
        for (const PersonneAttribution& r : personnes) {
            EtapeAttribution e;
            e.Individu = &r;
            if (r.BaseEntiere.empty()) e.Quoi = EtapeAttribution::SansNom;
            else if (entiers[r.BaseEntiere] > 1) e.Quoi = EtapeAttribution::Homonyme;
            else {
                e.Quoi = EtapeAttribution::Chercher;
                e.Base = r.BaseEntiere;
            }
            etapes.push_back(std::move(e));
        }
        std::set<uint32_t> attribuees;
        if (!Passe(etapes, &attribuees) || !secondePasse) return compte_;

        std::map<ClefNomCourtAttribution, int> courts;
        for (const PersonneAttribution& r : personnes) ++courts[Clef(r)];
        etapes.clear();
        for (const PersonneAttribution& r : personnes) {
            EtapeAttribution e;
            e.Individu = &r;
            // le même fichier que la première passe n'est pas cherché une seconde fois
            const bool passee = attribuees.count(r.Numero) || r.BaseEntiere.empty() || entiers[r.BaseEntiere] > 1;
            if (!passee && r.CourteEcartee) {
                e.Quoi = EtapeAttribution::SansNom;
            } else if (!(passee || r.BaseCourte.empty() || r.BaseCourte == r.BaseEntiere || courts[Clef(r)] > 1)) {
                e.Quoi = EtapeAttribution::Chercher;
                e.Base = r.BaseCourte;
            }
            etapes.push_back(std::move(e));
        }
        Passe(etapes, nullptr);
        return compte_;
    }

private:
    static ClefNomCourtAttribution Clef(const PersonneAttribution& r) {
        ClefNomCourtAttribution c;
        c.Nom.Affecter(r.Nom);
        c.Prenom.Affecter(r.PrenomCourt);
        return c;
    }

    bool Avancer() {
        if (avancer_ && !avancer_(rang_, total_)) compte_.Interrompu = true;
        ++rang_;
        return !compte_.Interrompu;
    }

    // Les étapes dans leur ordre, chacune après l'avancement de la jauge, comme une personne après
    // l'autre. Le travail de fichier des étapes suivantes est lancé d'avance dans les fils ; ce qui
    // touche les tables (préparer la place, placer la photo) et le compte rendu reste ici, dans
    // l'ordre, de sorte que le résultat est celui d'un passage un à un. Sur une interruption, ce qui
    // a été écrit d'avance à côté est effacé sans être placé. Faux quand la passe est interrompue.
    bool Passe(const std::vector<EtapeAttribution>& etapes, std::set<uint32_t>* attribuees) {
        std::deque<std::unique_ptr<EnCoursAttribution>> enCours;
        size_t lance = 0;
        // chaque travail lancé est attendu avant que son état ne disparaisse
        struct AttenteAttribution {
            std::deque<std::unique_ptr<EnCoursAttribution>>& enCours;
            ~AttenteAttribution() {
                for (auto& e : enCours) e->Fini.acquire();
            }
        } attente{enCours};
        for (size_t i = 0; i < etapes.size(); ++i) {
            // les étapes à chercher, d'avance et dans l'ordre
            for (; avance_ > 0 && lance < etapes.size() && enCours.size() < avance_; ++lance)
                if (etapes[lance].Quoi == EtapeAttribution::Chercher) enCours.push_back(Lancer(etapes[lance]));
            if (!Avancer()) return false;
            const EtapeAttribution& e = etapes[i];
            switch (e.Quoi) {
            case EtapeAttribution::Passee: break;
            case EtapeAttribution::SansNom: compte_.SansNom.push_back(e.Individu->Qui); break;
            case EtapeAttribution::Homonyme: compte_.Homonymes.push_back(e.Individu->Qui); break;
            case EtapeAttribution::Chercher: {
                std::unique_ptr<EnCoursAttribution> travail;
                if (avance_ > 0) {
                    travail = std::move(enCours.front());
                    enCours.pop_front();
                    travail->Fini.acquire();
                    if (travail->Erreur) std::rethrow_exception(travail->Erreur);
                } else {
                    travail = std::make_unique<EnCoursAttribution>();
                    travail->Place = Preparer(e.Individu->Numero);
                    travail->Issue = TravailFichierAttribution(p_.Dossier, e.Base, travail->Place);
                }
                if (Conclure(*travail) && attribuees) attribuees->insert(e.Individu->Numero);
                break;
            }
            }
        }
        return true;
    }

    TPhotoAPlacer Preparer(uint32_t numero) const {
        return p_.Professeurs ? PreparerPhotoProfesseur(numero) : PreparerPhotoEleve(numero);
    }

    std::unique_ptr<EnCoursAttribution> Lancer(const EtapeAttribution& e) {
        auto travail = std::make_unique<EnCoursAttribution>();
        travail->Place = Preparer(e.Individu->Numero);
        travail->Dossier = p_.Dossier;
        travail->Base = e.Base;
        EnCoursAttribution* t = travail.get();
        fils_.start([t] {
            try {
                t->Issue = TravailFichierAttribution(t->Dossier, t->Base, t->Place);
            } catch (...) {
                t->Erreur = std::current_exception();
            }
            t->Fini.release();
        });
        return travail;
    }

    // Le fichier d'une personne rangé ou refusé ; vrai quand la photo est rangée.
    bool Conclure(EnCoursAttribution& t) {
        if (t.Issue.Nom.empty()) return false;
        if (!t.Issue.ACote || !t.Place.Placer()) {
            compte_.Refuses.push_back(t.Issue.Nom);
            return false;
        }
        ++compte_.Attribuees;
        if (t.Issue.Reduite) ++compte_.Reduites;
        return true;
    }

    const ParametresPhotos& p_;
    const TAvancementPhotos& avancer_;
    CompteRenduPhotos compte_;
    uint32_t rang_ = 0, total_ = 0;
    QThreadPool fils_;
    size_t avance_ = 0;  // 0 : tout dans ce fil
};

std::vector<uint32_t> ElevesDUnEnsemblePhotos(bool groupes, uint32_t ensemble) {
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    if (!groupes) return ElevesDeClasseEntreDates(ensemble, debut, fin);
    std::vector<uint32_t> eleves;
    SurEnregistrement(UniteGroupes(), ensemble, [&] { GroupeListerElevesEntreDates(eleves, debut, fin); });
    return eleves;
}

bool EcrireFichierExportPhotos(const std::string& chemin, const TFluxMemoire& flux) {
    // écrit à côté puis renommé : un fichier du même nom reste entier sur un échec
    QSaveFile f(QString::fromStdString(CheminSysteme(chemin)));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray octets = flux.EnOctets();
    if (f.write(octets) != octets.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace

bool DelimiteurPhotoAutorise(const std::string& delimiteur) {
    if (delimiteur.size() != 1) return false;
    const auto c = uint8_t(delimiteur[0]);
    return c >= 0x20 && c != 0x7F && std::string_view("\\/:*?\"<>|").find(char(c)) == std::string_view::npos;
}

std::vector<uint32_t> EnsemblesExtraitsPhotos(bool groupes) {
    std::vector<uint32_t> r;
    if (groupes) {
        r = GroupesExtraits();
    } else {
        for (uint32_t c : ClassesExtraites()) {
            const auto classe = LireEnregistrement<Classe>(c);
            if (classe && classe->Active) r.push_back(c);
        }
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

std::vector<uint32_t> PersonnesPhotos(bool professeurs, bool groupes, int donnees, const std::vector<uint32_t>& ensembles) {
    if (professeurs) return NumerosDansIndex(UniteProfesseurs(), 0);
    if (donnees == kDonneesPhotoTous) return NumerosDansIndex(UniteEleves(), 0);
    std::vector<uint32_t> r;
    for (uint32_t e : ensembles) {
        const std::vector<uint32_t> eleves = ElevesDUnEnsemblePhotos(groupes, e);
        r.insert(r.end(), eleves.begin(), eleves.end());
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

std::string NomFichierPhotoEleve(uint32_t eleve, int syntaxe, const std::string& delimiteur) {
    ParametresPhotos p;
    p.Syntaxe = syntaxe;
    p.Delimiteur = delimiteur;
    const auto r = LirePersonneAttribution(p, eleve);
    return r ? r->BaseEntiere : std::string();
}

std::string NomFichierPhotoProfesseur(uint32_t professeur, int syntaxe, const std::string& delimiteur) {
    ParametresPhotos p;
    p.Professeurs = true;
    p.Syntaxe = syntaxe;
    p.Delimiteur = delimiteur;
    const auto r = LirePersonneAttribution(p, professeur);
    return r ? r->BaseEntiere : std::string();
}

CompteRenduPhotos AttribuerPhotos(const ParametresPhotos& p, const TAvancementPhotos& avancer) {
    return TAttributionPhotos(p, avancer).Executer();
}

CompteRenduPhotos ExporterPhotos(const ParametresPhotos& p, const TAvancementPhotos& avancer) {
    CompteRenduPhotos compte;
    const auto total = uint32_t(p.Personnes.size());
    uint32_t rang = 0;
    // chaque nom écrit et la personne dont il tient la photo
    std::map<std::string, uint32_t> ecrits;
    for (uint32_t n : p.Personnes) {
        if (avancer && !avancer(rang, total)) {
            compte.Interrompu = true;
            break;
        }
        ++rang;
        std::string nom, qui;
        TFluxMemoire flux;
        if (p.Professeurs) {
            const auto f = LireEnregistrement<Professeur>(n);
            if (!f || ProfesseurSansPhoto(n)) continue;
            LirePhotoProfesseur(n, flux);
            SurEnregistrement(UniteProfesseurs(), n, [&] { NomFichierExportPhotoProfesseur(p.Syntaxe, p.Delimiteur, nom); });
            qui = f->Nom.Texte() + " " + f->Prenom.Texte();
        } else {
            const auto e = LireEnregistrement<Eleve>(n);
            if (!e || e->Historique != 0 || EleveSansPhoto(n)) continue;
            LirePhotoEleve(n, flux);
            SurEnregistrement(UniteEleves(), n, [&] { NomFichierExportPhotoEleve(p.Syntaxe, p.Delimiteur, nom); });
            qui = e->Nom.Texte() + " " + PrenomsEleveAttribution(*e);
        }
        if (flux.Taille() == 0) continue;
        if (nom.empty()) {
            compte.SansNom.push_back(qui);
            continue;
        }
        const auto deja = ecrits.find(nom);
        if (deja != ecrits.end()) {
            if (deja->second != n) compte.Homonymes.push_back(qui);
            continue;
        }
        if (EcrireFichierExportPhotos(TPath::Combiner(p.Dossier, nom), flux)) {
            ++compte.Attribuees;
            ecrits.emplace(nom, n);
        } else {
            compte.Refuses.push_back(nom);
        }
    }
    return compte;
}

CompteRenduPhotos ExporterPhotosEnsembles(bool groupes, const std::vector<uint32_t>& ensembles, const ParametresPhotos& p,
                                          const TAvancementPhotos& avancer) {
    CompteRenduPhotos compte;
    const auto total = uint32_t(ensembles.size());
    uint32_t rang = 0;
    TNomsExportPhotos noms;
    for (uint32_t e : ensembles) {
        if (avancer && !avancer(rang, total)) {
            compte.Interrompu = true;
            break;
        }
        ++rang;
        std::vector<std::string> ecartes;
        if (groupes) ExporterToutesPhotosElevesGroupe(e, p.Dossier, p.Syntaxe, compte.Attribuees, p.Delimiteur, &ecartes, &noms);
        else ExporterToutesPhotosElevesClasse(e, p.Dossier, p.Syntaxe, compte.Attribuees, p.Delimiteur, &ecartes, &noms);
        for (std::string& nom : ecartes)
            (nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".jpg") == 0 ? compte.Refuses : compte.SansNom).push_back(std::move(nom));
    }
    compte.Homonymes = std::move(noms.Homonymes);
    return compte;
}

} // namespace tvl
