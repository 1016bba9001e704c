#pragma once

#include "tools/assets/recipe/Content.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm::assets {

/// Makes a few files from one expanded recipe and from nothing else, on any thread.
struct Job {
    /// Gives the bytes of each of `files`.
    using Maker = std::function<std::vector<std::string>(const Recipe&)>;

    /// Relative to the output folder.
    std::vector<std::string> files;
    Recipe recipe;
    Maker make;
};

/// What went wrong, each line beginning with a file and a line of the content.
struct Problems {
    std::vector<std::string> errors;
    /// Things defined twice, of which the first holds.
    std::vector<std::string> warnings;

    /// Runs `step`, and keeps its failure, if any, as an error about `subject`.
    void guard(std::string_view subject, const std::function<void()>& step);
};

/// Every file that the content asks for, worked out but not yet made. It never throws for a mistake in an entry: it
/// notes the problem and goes on with the next one.
class Plan {
public:
    static inline const std::string kAssets = "assets/";
    static inline const std::string kResources = "assets/res/";
    static inline const std::string kServerData = "server-data/";

    /// Takes the path of one member of a family, its entry as written, and its variables.
    using Visitor = std::function<void(const std::string&, const Recipe&, const Recipe&)>;

    /// Plans all of `content`, which must outlive the plan, and runs the data checks.
    explicit Plan(const Content& content);

    const Content& content() const { return content_; }
    const std::vector<Job>& jobs() const { return jobs_; }
    Problems& problems() { return problems_; }

    /// Visits every entry of a section of the form [section."folder"], each member of a family on its own.
    void visit(std::string_view section, const Visitor& visitor);
    void add(Job job);
    /// The recipe from which a file will be made; absent when nothing makes it.
    Recipe recipeOf(const std::string& file) const;

private:
    const Content& content_;
    std::vector<Job> jobs_;
    std::map<std::string, Recipe> recipes_;
    Problems problems_;
};

} // namespace qm::assets
