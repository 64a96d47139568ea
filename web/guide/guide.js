// The guide's live figures: each picture of the program is a canvas drawn by
// the picture maker's own code compiled to WebAssembly, at the figure's frame
// and options, with Step, Play, its section's stage and the correct stages to
// switch. At rest (as the page opens, and after Back) a figure shows exactly
// its picture in the guide. The drawing is the core's; this file only builds
// the options and shows the pixels.

const core = await globalThis.ZentrelGuide();
const encoder = new TextEncoder();

// The marks a figure can switch: the options' name -> the menu item's caption.
const captions = new Map(
    core.UTF8ToString(core._guideSwitches())
        .split('\n')
        .filter((line) => line !== '')
        .map((line) => line.split('\t')),
);

// The stage each numbered section of the guide is about.
const sectionStage = { 3: 'projection', 4: 'backface', 5: 'painter', 7: 'fan', 8: 'shade', 9: 'projection' };

// The program's first interval between frames, for Play.
const playInterval = 25;

// The options without one of them, and that option's value (or null).
function without(words, name) {
    const at = words.indexOf(name);
    if (at < 0) {
        return { rest: words, value: null };
    }
    return { rest: [...words.slice(0, at), ...words.slice(at + 2)], value: words[at + 1] };
}

let nextId = 0;

class LiveFigure {
    constructor(element) {
        this.element = element;
        this.canvas = element.querySelector('canvas');
        this.id = nextId++;
        const options = JSON.parse(element.dataset.options);
        const frames = without(options, '--frames');
        const pipeline = without(frames.rest, '--pipeline');
        const marks = without(pipeline.rest, '--marks');
        this.restFrames = Number(frames.value ?? 40);
        this.others = marks.rest;
        this.restMarks = marks.value === null ? null : marks.value.split(',').filter((m) => m !== '');
        this.correctPipeline = pipeline.value && pipeline.value !== 'program' ? pipeline.value : 'correct';
        this.restCorrect = pipeline.value !== null && pipeline.value !== 'program';
        this.sheet = this.others.includes('--sheet');
        this.stage = this.restMarks && !this.sheet ? sectionStage[element.dataset.section] : undefined;
        this.timer = null;
        this.buildControls();
        this.back();
    }

    buildControls() {
        const bar = document.createElement('span');
        bar.className = 'controls';
        bar.setAttribute('role', 'group');
        bar.setAttribute('aria-label', `Frames and stages of: ${this.canvas.getAttribute('aria-label')}`);
        const button = (label, action) => {
            const b = document.createElement('button');
            b.type = 'button';
            b.textContent = label;
            b.addEventListener('click', action);
            bar.append(b);
            return b;
        };
        const check = (label, action) => {
            const box = document.createElement('input');
            box.type = 'checkbox';
            box.addEventListener('change', action);
            const l = document.createElement('label');
            l.append(box, ` ${label}`);
            bar.append(l);
            return box;
        };
        this.stepButton = button('Step', () => this.step());
        this.playButton = button('Play', () => this.play());
        this.backButton = button('Back', () => this.back());
        if (this.stage) {
            this.stageBox = check(captions.get(this.stage), () => this.draw());
        }
        if (!this.sheet) {
            const depth = this.correctPipeline === 'depth-buffer';
            this.correctBox = check(depth ? 'Correct stages, depth buffer' : 'Correct stages', () => this.draw());
        }
        this.frameText = document.createElement('span');
        this.frameText.className = 'frame';
        bar.append(this.frameText);
        this.element.append(bar);
    }

    // The options for the figure's present switches, one word a line.
    words() {
        const words = [...this.others];
        if (this.restMarks) {
            let marks = this.restMarks;
            if (this.stage && this.stageBox.checked !== marks.includes(this.stage)) {
                marks = this.stageBox.checked ? [...marks, this.stage] : marks.filter((m) => m !== this.stage);
            }
            words.push('--marks', marks.join(','));
        }
        if (this.correctBox?.checked) {
            words.push('--pipeline', this.correctPipeline);
        }
        return words;
    }

    draw() {
        const bytes = encoder.encode(this.words().map((w) => `${w}\n`).join(''));
        core.HEAPU8.set(bytes, core._guideArgs(bytes.length));
        if (!core._guideDraw(this.id, this.frame)) {
            throw new Error(`${this.element.dataset.picture}: the options were not understood`);
        }
        const width = core._guideWidth();
        const height = core._guideHeight();
        const at = core._guidePixels();
        const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, at, width * height * 4).slice();
        this.canvas.width = width;
        this.canvas.height = height;
        this.canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
        const atRest = this.frame === this.restFrames &&
            (!this.stageBox || this.stageBox.checked === this.restMarks.includes(this.stage)) &&
            (!this.correctBox || this.correctBox.checked === this.restCorrect);
        this.element.dataset.atRest = String(atRest);
        this.element.dataset.frame = String(this.frame);
        this.frameText.textContent = `frame ${this.frame.toLocaleString('en')}`;
    }

    step() {
        ++this.frame;
        this.draw();
    }

    play() {
        if (this.timer === null) {
            this.timer = setInterval(() => this.step(), playInterval);
            this.playButton.textContent = 'Stop';
        } else {
            clearInterval(this.timer);
            this.timer = null;
            this.playButton.textContent = 'Play';
        }
    }

    // Back to the figure as the guide shows it.
    back() {
        if (this.timer !== null) {
            this.play();
        }
        this.frame = this.restFrames;
        if (this.stageBox) {
            this.stageBox.checked = this.restMarks.includes(this.stage);
        }
        if (this.correctBox) {
            this.correctBox.checked = this.restCorrect;
        }
        this.draw();
    }
}

// Each figure is drawn when it comes near the screen, so that a long run far
// down the page does not hold up the first.
const pending = new IntersectionObserver(
    (entries) => {
        for (const entry of entries) {
            if (entry.isIntersecting) {
                pending.unobserve(entry.target);
                new LiveFigure(entry.target);
            }
        }
        document.documentElement.dataset.ready = 'true';
    },
    { rootMargin: '600px 0px' },
);
for (const element of document.querySelectorAll('.live')) {
    pending.observe(element);
}
