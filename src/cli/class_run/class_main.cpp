// The class run: the folder read, every run (the pupils', and the model's once per
// set of answers) handed to as many runners at once as the machine has cores, the
// lines printed in the folder's order as soon as each pupil's run and its model's
// are done, and the report written at the end.
#include "cli/class_run/class_main.h"

#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <thread>

#include "cli/class_run/class_lines.h"
#include "cli/class_run/class_report.h"
#include "cli/class_run/class_result.h"
#include "cli/class_run/png_pixels.h"
#include "cli/class_run/pupil_run.h"
#include "cli/class_run/scratch_folder.h"
#include "cli/interrupt.h"
#include "cli/options.h"
#include "cli/program_file.h"
#include "cli/runner_texts.h"
#include "encoding/big5.h"
#include "reading/program_check.h"

namespace tolvik::cli {

namespace fs = std::filesystem;

namespace {

using texts::say;

// An answers file holds what a learner would type.
constexpr size_t kMaxAnswersBytes = 1024 * 1024;

// One run to make: a program, its answers, and where its result goes.
struct RunJob {
    std::string program;
    std::optional<std::string> answers;
    FinishedRun* result = nullptr;
    bool done = false;
};

// The program's lines (UTF-8) and its warnings, or why it cannot be read.
void readPupil(PupilResult& pupil) {
    ProgramFile file = readProgramFile(pupil.program.path);
    if (!file.ok()) {
        pupil.readError = file.error;
        return;
    }
    for (const reading::Warning& warning : reading::checkProgram(file.lines))
        pupil.warnings.push_back({warning.line + 1, big5ToUtf8(warning.text)});
    for (const std::string& line : file.lines) pupil.lines.push_back(big5ToUtf8(line));
    pupil.big5Lines = std::move(file.lines);
}

// The run's working folder named as the class folder in what the run said ("Cannot
// open file ..."), as if the program had run there: the teacher knows that folder,
// and a pupil's text does not depend on where the run happened to work.
void nameClassFolder(RunOutcome& outcome, const fs::path& scratch, const std::string& folder) {
    const std::string from = scratch.string() + "/", to = folder + "/";
    auto replace = [&](std::string& text) {
        for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
    };
    replace(outcome.faultMessage);
    for (ShownLine& shown : outcome.shown) replace(shown.text);
}

// A run's folder, picture and error file under `base`, the run made, its products
// gathered, and everything of it but the picture's bytes removed again.
FinishedRun runOne(const ClassRunSettings& settings, const ClassFolder& folder, const RunJob& job,
                   const fs::path& base) {
    FinishedRun finished;
    std::error_code ec;
    fs::create_directory(base, ec);
    std::string error;
    {
        ScratchFolder scratch(base / "work", folder.folder, folder.sharedFiles, error);
        if (!error.empty()) {
            finished.errorText = error;
        } else {
            ChildRun run{job.program, job.answers, scratch.path(), base / "picture.png", base / "errors.txt"};
            ChildResult child = runChild(settings, run);
            finished.products.outcome = std::move(child.outcome);
            nameClassFolder(finished.products.outcome, scratch.path(), folder.folder);
            finished.products.files = scratch.writtenFiles();
            finished.seconds = child.seconds;
            finished.errorText = std::move(child.errorText);
        }
    }
    std::string png, readError;
    if (readWholeFile((base / "picture.png").string(), png, readError, size_t{1} << 30)) {
        const PictureSummary picture = summarizePng(png);
        finished.products.pictureDigest = picture.digest;
        if (!picture.blank) finished.picturePng = std::move(png);
    }
    fs::remove_all(base, ec);
    return finished;
}

// The class's runs, made by a few threads, each starting one runner at a time.
class RunQueue {
public:
    RunQueue(const ClassRunSettings& settings, const ClassFolder& folder, fs::path base)
        : settings_(settings), folder_(folder), base_(std::move(base)) {}

    void add(RunJob job) { jobs_.push_back(std::move(job)); }

    void start() {
        const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, jobs_.size());
        for (size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
    }

    // Waits until the run of `result` is done.
    void waitFor(const FinishedRun* result) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] {
            for (const RunJob& job : jobs_)
                if (job.result == result) return job.done;
            return true;
        });
    }

    ~RunQueue() {
        for (std::thread& thread : threads_) thread.join();
    }

private:
    void work() {
        for (;;) {
            size_t index;
            {
                std::lock_guard lock(mutex_);
                if (next_ == jobs_.size()) return;
                index = next_++;
                if (interruptRequested()) {
                    jobs_[index].done = true;
                    done_.notify_all();
                    continue;
                }
            }
            FinishedRun run = runOne(settings_, folder_, jobs_[index], base_ / ("run-" + std::to_string(index)));
            std::lock_guard lock(mutex_);
            *jobs_[index].result = std::move(run);
            jobs_[index].done = true;
            done_.notify_all();
        }
    }

    const ClassRunSettings& settings_;
    const ClassFolder& folder_;
    fs::path base_;
    std::vector<RunJob> jobs_;
    size_t next_ = 0;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable done_;
};

// A fresh folder for the runs' working folders, removed with the object.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string& error) {
        std::string pattern = (fs::temp_directory_path() / "tolvik-class-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
        else
            error = say(texts::kCannotMakeTemporary, {fs::temp_directory_path().string()});
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

unsigned drawSeed() {
    std::random_device device;
    return static_cast<unsigned>(device());
}

std::string absolutePath(const std::string& path) {
    std::error_code ec;
    return fs::absolute(path, ec).lexically_normal().string();
}

// Says on `err` when the model itself did not finish: its comparisons then say
// little.
void warnAboutModel(const ClassResult& result, std::ostream& err) {
    for (const ModelRun& model : result.modelRuns) {
        const RunOutcome& outcome = model.run.products.outcome;
        if (outcome.ending == RunEnding::Finished) continue;
        PupilResult asPupil;
        asPupil.run = model.run;
        err << "tolvik-run: "
            << (model.answersName.empty()
                    ? say(texts::kModelEnded, {*result.modelName, endingWords(asPupil)})
                    : say(texts::kModelWithAnswersEnded, {*result.modelName, model.answersName, endingWords(asPupil)}))
            << '\n';
    }
}

// The folder, and what the options name beside it, ready to use; an error text
// when one of them is not.
std::string readClassInputs(const ClassOptions& options, ClassFolder& folder, std::string& defaultAnswers) {
    std::vector<std::string> excluded;
    if (options.model) excluded.push_back(*options.model);
    if (options.report) excluded.push_back(*options.report);
    folder = readClassFolder(options.folder, excluded);
    if (!folder.ok()) return folder.error;
    if (options.model) {
        ProgramFile model = readProgramFile(*options.model);
        if (!model.ok()) return say(texts::kTheModel, {model.error});
    }
    if (options.report) {
        std::error_code ec;
        const fs::path parent = fs::absolute(*options.report, ec).parent_path();
        if (!fs::is_directory(parent, ec)) return say(texts::kReportFolder, {parent.string()});
    }
    std::string error;
    if (options.answers && !readWholeFile(*options.answers, defaultAnswers, error, kMaxAnswersBytes)) return error;
    return {};
}

// Every pupil read, with the answers it gets; with a model, each pupil given the
// model's run for its answers, one run for each different set of answers (their
// answers files in `modelAnswers`).
void planPupils(const ClassOptions& options, const ClassFolder& folder, const std::string& defaultAnswers,
                ClassResult& result, std::vector<std::optional<std::string>>& modelAnswers) {
    std::map<std::string, int> modelRunOfAnswers;
    result.pupils.resize(folder.pupils.size());
    for (size_t i = 0; i < folder.pupils.size(); ++i) {
        PupilResult& pupil = result.pupils[i];
        pupil.program = folder.pupils[i];
        readPupil(pupil);
        std::string answers = defaultAnswers, error;
        if (pupil.program.answersPath) {
            if (!readWholeFile(*pupil.program.answersPath, answers, error, kMaxAnswersBytes) && pupil.readError.empty())
                pupil.readError = error;
        } else if (options.answers) {
            pupil.program.answersPath = absolutePath(*options.answers);
        }
        if (!options.model || !pupil.readError.empty()) continue;
        auto [known, added] = modelRunOfAnswers.emplace(answers, static_cast<int>(modelAnswers.size()));
        if (added) modelAnswers.push_back(pupil.program.answersPath);
        pupil.modelRun = known->second;
    }
}

// Prints each pupil's line as soon as its run (and its model's) is done, in the
// folder's order; false when the teacher stopped the class run.
bool printAsDone(RunQueue& queue, ClassResult& result, std::ostream& out) {
    for (PupilResult& pupil : result.pupils) {
        queue.waitFor(&pupil.run);
        if (pupil.modelRun >= 0) {
            const FinishedRun& model = result.modelRuns[static_cast<size_t>(pupil.modelRun)].run;
            queue.waitFor(&model);
            pupil.comparison = compareRuns(pupil.run.products, model.products);
        }
        if (interruptRequested()) return false;
        out << pupilLine(pupil) << '\n' << std::flush;
    }
    return true;
}

}  // namespace

ClassOptions classOptions(const Options& options) {
    ClassOptions o;
    o.folder = *options.classFolder;
    o.model = options.modelProgram;
    o.report = options.reportFile;
    o.answers = options.answersFile;
    o.seed = options.seed;
    o.timeoutSeconds = options.timeoutSeconds.value_or(kDefaultClassTimeoutSeconds);
    o.maxSteps = options.maxSteps > 0 ? options.maxSteps : kDefaultClassMaxSteps;
    o.width = options.surfaceWidth;
    o.height = options.surfaceHeight;
    return o;
}

int runClass(const ClassOptions& options, const std::string& runner, std::ostream& out, std::ostream& err) {
    auto fail = [&err](const std::string& message) {
        err << "tolvik-run: " << message << '\n';
        return kExitBadInput;
    };
    ClassFolder folder;
    std::string defaultAnswers;
    if (std::string error = readClassInputs(options, folder, defaultAnswers); !error.empty()) return fail(error);
    std::string error;
    TemporaryFolder temporary(error);
    if (!error.empty()) return fail(error);

    ClassResult result;
    result.folder = folder.folder;
    result.seed = options.seed ? *options.seed : drawSeed();
    result.timeoutSeconds = options.timeoutSeconds;
    result.maxSteps = options.maxSteps;
    if (options.model) result.modelName = fs::path(*options.model).filename().string();
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::optional<std::string>> modelAnswers;
    planPupils(options, folder, defaultAnswers, result, modelAnswers);

    // The model's runs go first: every comparison waits for one of them.
    const ClassRunSettings settings{runner,        result.seed,    options.timeoutSeconds, options.maxSteps,
                                    options.width, options.height, &interruptFlag()};
    RunQueue queue(settings, folder, temporary.path());
    result.modelRuns.resize(modelAnswers.size());
    for (size_t i = 0; i < modelAnswers.size(); ++i) {
        result.modelRuns[i].answersName = modelAnswers[i] ? fs::path(*modelAnswers[i]).filename().string() : "";
        queue.add({absolutePath(*options.model), modelAnswers[i], &result.modelRuns[i].run});
    }
    for (PupilResult& pupil : result.pupils)
        if (pupil.readError.empty()) queue.add({pupil.program.path, pupil.program.answersPath, &pupil.run});
    // Ctrl+C stops the class run: the runs going on are ended, no other starts, and
    // the temporary folders are removed before the runner exits.
    catchInterrupt(true);
    queue.start();
    if (!printAsDone(queue, result, out)) {
        err << "tolvik-run: " << say(texts::kClassInterrupted) << '\n';
        return kExitInterrupted;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << closingLine(result) << '\n' << std::flush;
    warnAboutModel(result, err);
    if (options.report && !writeClassReport(result, *options.report, error)) return fail(error);
    return kExitFinished;
}

}  // namespace tolvik::cli
